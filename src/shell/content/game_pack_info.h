/// The pieces of content that can be downloaded: a location's scene, or wardrobe items.
#pragma once

#include "engine/assets/address.h"
#include "engine/assets/asset.h"
#include "engine/core/enums.h"

namespace wenla {

class Location;

namespace AddressableLoading {

class GamePackInfo : public Asset {
public:
    WENLA_NESTED_ENUM(PackStatus, Loaded, InLoading, Remote)

    /// As of the last `Init`.
    bool loaded = false;

    PackStatus Status() const { return loaded ? PackStatus::Loaded : PackStatus::Remote; }
    /// Asks the catalogue whether anything is left to download.
    virtual void Init();
    virtual std::vector<std::string> GetKeys() const = 0;
};

class SaloonSceneGamePack final : public GamePackInfo {
public:
    Ref<Location> location;

    std::vector<std::string> GetKeys() const override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<SaloonSceneGamePack>& type);
};

class DressUpGamePack final : public GamePackInfo {
public:
    std::vector<std::string> labels;
    /// One asset of the pack, which a preload loads.
    Address<Asset> hook;

    void Init() override;
    std::vector<std::string> GetKeys() const override { return labels; }

    static void Describe(TypeTable<DressUpGamePack>& type);
};

} // namespace AddressableLoading

/// The keys of all the packs, in order.
template <class Pack>
std::vector<std::string> KeysOf(const std::vector<Ref<Pack>>& packs) {
    std::vector<std::string> keys;
    for (const Ref<Pack>& pack : packs) {
        const std::vector<std::string> own = pack->GetKeys();
        keys.insert(keys.end(), own.begin(), own.end());
    }
    return keys;
}

} // namespace wenla
