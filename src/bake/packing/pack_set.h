/// The packs of one bake and their index, in memory until they have been checked.
#pragma once

#include "bake/baked_source.h"
#include "engine/content/content_index.h"
#include "engine/core/origin.h"

#include <filesystem>

namespace wenla {

class PackPlan;

struct PackSet {
    /// An id, address or file name that is given twice is appended to `errors`.
    PackSet(const PackPlan& plan, const std::vector<BakedSource>& sources, std::vector<std::string>& errors);

    /// Remote packs go to `remoteFolder`, all else to `folder`; they may be the same. Readers see the old
    /// content or the new, since the index is replaced in one step once all its packs are there.
    void Write(const std::filesystem::path& folder, const std::filesystem::path& remoteFolder) const;

    ContentIndex index;
    /// In the order of the index's packs.
    std::vector<std::string> packBytes;
    /// Where each source went, its sections aside.
    ContentIndex::Table<std::size_t> packOfSource;
    /// For each pack, the bytes that each source put in it.
    std::vector<ContentIndex::Table<std::size_t>> shares;
    /// By id.
    ContentIndex::Table<Origin> declaredAt;

private:
    void Add(const BakedSource& source, const PackPlan& plan, std::vector<std::string>& errors);
    ContentEntry Append(std::size_t pack, const BakedSource& source, std::string_view bytes);
};

} // namespace wenla
