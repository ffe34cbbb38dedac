/// The baked packs as the engine's source of documents and files. A host makes one for its `Engine`.
#pragma once

#include "engine/assets/asset_store.h"
#include "engine/content/pack_shelf.h"

namespace wenla {

class PackStore : public AssetStore {
public:
    /// Over the attached device's built-in files and content address.
    PackStore();
    /// `builtIn` must outlive the store. Both constructors throw, with a sentence for the player, when
    /// the catalogue file is missing or damaged.
    explicit PackStore(const DataFiles& builtIn, std::string contentUrl = {});

    std::optional<std::string> IdOf(std::string_view key) const override;
    const Value* Document(std::string_view id) override;
    std::optional<Bytes> File(std::string_view name) override;
    std::vector<std::string> Addresses(std::string_view prefix) const override;

    const ContentIndex& Index() const { return index_; }
    PackShelf& Shelf() { return shelf_; }
    /// The packs that hold what an id, address or label names. None for a key that names nothing.
    std::vector<std::size_t> PacksOf(std::string_view key) const;
    std::vector<std::size_t> PacksLabelled(std::string_view label) const;

    /// Once a frame, while no load is under way.
    void Update();

private:
    ContentIndex index_;
    PackShelf shelf_;
    /// Only this frame's: a scene reads one template many times, and never again once it is built.
    ContentIndex::Table<Value> decoded_;
};

} // namespace wenla
