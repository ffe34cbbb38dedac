/*
 * Takes one pack from request to loaded bundle and tells its listeners about each step. Download
 * hands the transfer to the PackStorage runner with two callbacks, SetProgress for the way and
 * OnResponse for the end. The bundle kept there is what the picture and sound getters read from;
 * until it exists they give none.
 */
#include "shell/content/legacy/pack_info.h"

#include "engine/audio/sound_clip.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "shell/content/legacy/info_about_all_packs.h"
#include "shell/content/legacy/pack_download_window.h"
#include "shell/content/legacy/pack_storage.h"

namespace wenla {

namespace {

/// The rest of the bar is for unpacking.
constexpr float kDownloadShare = 0.9f;
// It is above 0 so that the pack counts as downloading from the moment of the request.
constexpr float kProgressOnRequest = 0.5f;

} // namespace

void PackInfo::Describe(TypeTable<PackInfo>& type) {
    type.Field("dispName", &PackInfo::dispName)
        .Field("androidUri", &PackInfo::androidUri)
        .Field("iosUri", &PackInfo::iosUri)
        .Field("sha256", &PackInfo::sha256)
        .Field("bundleName", &PackInfo::bundleName)
        .Field("size", &PackInfo::size)
        .Field("actualCachedVersion", &PackInfo::actualCachedVersion)
        .Field("saveCode", &PackInfo::saveCode)
        .Field("buttonSprite", &PackInfo::buttonSprite);
}

BundleSource PackInfo::Source() const {
    // The version is part of the cache folder's name, so a changed actualCachedVersion makes the
    // pack look for a different cached bundle.
    return {bundleUri(), std::to_string(actualCachedVersion), sha256};
}

float PackInfo::GetDownloadProgress() const {
    // A finished transfer of 1 shows as 0.9 until the bundle is set; a bundle loaded from the
    // cache shows as 1 whatever the stored number is.
    return assetBundle ? 1 : downloadProgess_ * kDownloadShare;
}

void PackInfo::Download() {
    // This must precede the routine: a failure puts progress back to 0, and setting 0.5 after that
    // would leave the pack looking busy.
    SetProgress(kProgressOnRequest);
    PackStorage::CoroutineRunner& runner = PackStorage::CoroutineRunner::Inst();
    runner.StartRoutine(runner.LoadAssetBundleFromServerWithCache(Source(), {*this, &PackInfo::SetProgress},
                                                                  {*this, &PackInfo::OnResponse}));
}

void PackInfo::SetProgress(float progress) {
    downloadProgess_ = progress;
    ConfirmAboutChanges();
}

void PackInfo::OnResponse(Ref<PackBundle> bundle) {
    if (bundle) {
        // The bundle is stored before the listeners are told, because they look at it to decide
        // whether the download is complete.
        assetBundle = std::move(bundle);
        if (const Ref<InfoAboutAllPacks> info = InfoAboutAllPacks::Inst()) {
            info->DownloadComplete();
        }
        SetProgress(1);
        return;
    }
    Log::Error("Downloading failed");
    if (const Ref<PackDownloadWindow> window = World::Find<PackDownloadWindow>(Search::IncludeInactive)) {
        window->errorwindow->SetActive(true);
    }
    PackStorage::CoroutineRunner::Inst().AbortDownload();
    PackBundle::ClearCache();
    // Going back to 0 makes another attempt possible, as the download window starts a pack only
    // from there.
    SetProgress(0);
}

Ref<Sprite> PackInfo::GetSpriteTex(std::string_view path) const {
    return assetBundle ? assetBundle->LoadSprite(path) : nullptr;
}

Ref<SoundClip> PackInfo::GetAudioClip(std::string_view path) const {
    return assetBundle ? assetBundle->LoadClip(path) : nullptr;
}

void PackInfo::RemoveListener(const Ref<IPackInfoConfirmable>& listener) {
    RemoveFirst(listeners_, listener);
}

void PackInfo::ConfirmAboutChanges() {
    // The loop walks a copy, so a listener may add or remove entries during its call without
    // upsetting the iteration.
    for (const Ref<IPackInfoConfirmable>& listener : std::vector(listeners_)) {
        if (listener) {
            listener->ConfirmAboutChanges(*this);
        }
    }
}

} // namespace wenla
