/*
 * Ties content to a scene's life in two ways. One component starts a load, holds the loading
 * screen until that load ends, and gives the handle back when it is destroyed; the other places a
 * copy of an item under its own object.
 */
#include "shell/content/sprites/asset_preloader.h"

#include "dressup/wardrobe/equippable_item.h"
#include "engine/content/catalogue.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "shell/transitions/loading_screen.h"

namespace wenla {

void AssetPreloader::Describe(TypeTable<AssetPreloader>& type) {
    type.Required("iconsAtlas", &AssetPreloader::iconsAtlas);
}

void AssetPreloader::OnStart() {
    // The hold is taken before the load starts, so that a load that ends at once finds a hold to
    // let go.
    if (LoadingScreen::Instance) {
        LoadingScreen::Instance->SubscribeInitObj(*this);
    }
    load_ = Catalogue::Load(iconsAtlas);
    load_.Then({*this, &AssetPreloader::ReleaseCover});
}

void AssetPreloader::OnDestroyed() {
    // The object may go while its load is still running; without this the loading screen would
    // keep waiting for it.
    ReleaseCover();
    if (load_.Succeeded()) {
        Log::Info("Releasing icons atlas");
    }
    load_.Release();
}

void AssetPreloader::ReleaseCover() const {
    if (LoadingScreen::Instance) {
        LoadingScreen::Instance->UnsubscribeInitObj(*this);
    }
}

void BundleSaveItemInScene::Describe(TypeTable<BundleSaveItemInScene>& type) {
    type.Field("savedItem", &BundleSaveItemInScene::savedItem);
}

void BundleSaveItemInScene::LoadItemInCache() {
    if (!ItemSaved && savedItem && savedItem->CheckDownloadStatus()) {
        World::Instantiate(*savedItem, Owner());
        ItemSaved = true;
    }
}

} // namespace wenla
