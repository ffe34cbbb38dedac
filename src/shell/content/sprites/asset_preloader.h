/// Two ways for a scene to keep content loaded for as long as it lasts.
#pragma once

#include "engine/assets/address.h"
#include "engine/assets/asset.h"
#include "engine/content/load_handle.h"
#include "engine/scene/component.h"

namespace wenla {

class EquippableItem;

/// Holds the loading cover until the item icons have loaded, or have failed to.
class AssetPreloader final : public Component {
public:
    Address<Asset> iconsAtlas;

    static void Describe(TypeTable<AssetPreloader>& type);

private:
    void OnStart() override;
    void OnDestroyed() override;
    void ReleaseCover() const;

    LoadHandle load_;
};

/// Keeps a copy of one downloadable item, and so its pack.
class BundleSaveItemInScene final : public Component {
public:
    /// The last one that woke.
    static inline Ref<BundleSaveItemInScene> Instance;

    Ref<EquippableItem> savedItem;
    bool ItemSaved = false;

    /// Once, and only if the item is on the device.
    void LoadItemInCache();
    /// The copy keeps the pack; there is nothing more to load.
    void LoadBundleInCache() {}

    static void Describe(TypeTable<BundleSaveItemInScene>& type);

private:
    void OnWake() override { Instance = this; }
};

} // namespace wenla
