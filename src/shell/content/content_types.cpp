/*
 * Makes the content types known to the type registry in one call, grouped by what they serve:
 * downloading, its windows, sprites and the older packs.
 */
#include "shell/content/content_types.h"

#include "engine/types/type_registry.h"
#include "shell/content/bundle_initer.h"
#include "shell/content/download_manager.h"
#include "shell/content/game_pack_info.h"
#include "shell/content/legacy/info_about_all_packs.h"
#include "shell/content/legacy/pack_download_window.h"
#include "shell/content/legacy/pack_selection.h"
#include "shell/content/sprites/arriving_sprite.h"
#include "shell/content/sprites/asset_preloader.h"
#include "shell/content/sprites/dynamic_addressable_sprite.h"
#include "shell/content/sprites/dynamic_sprite.h"
#include "shell/content/windows/download_ask_panel.h"
#include "shell/content/windows/download_panel.h"
#include "shell/content/windows/download_progress_panel.h"

namespace wenla {

using AddressableLoading::DownloadManager;
using AddressableLoading::DownloadPanel;
using AddressableLoading::DressUpGamePack;
using AddressableLoading::SaloonSceneGamePack;
using DynamicLoad::BundleIniter;

// A new component or asset type of this area belongs in one of these lists. GamePackInfo is left
// out because it is abstract; its two concrete kinds stand for it. The loading operations are not
// listed either, as DownloadManager makes them in code.
void RegisterShellContentTypes(TypeRegistry& types) {
    types.Add<DownloadManager, SaloonSceneGamePack, DressUpGamePack, BundleIniter>()
        .Add<DownloadPanel, DownloadAskPanel, DownloadProgressPanel>()
        .Add<DynamicAddressableSprite, DynamicSprite, DynamicUnloader, AssetPreloader, BundleSaveItemInScene,
             ArrivingSprite>()
        .Add<PackInfo, InfoAboutAllPacks, GamePack, CitysPhrasesForBundle>()
        .Add<PackDownloadWindow, ClosePackDownloadWindow, PackSelection, PackSelectionItem>();
}

} // namespace wenla
