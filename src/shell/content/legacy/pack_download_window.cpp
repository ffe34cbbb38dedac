/*
 * Shows either the question or the running download, depending on the pack's progress as
 * InfoAboutAllPacks gives it. Refresh runs on every update as well as on a pack's report, so the
 * mode follows the progress without being stored. When the bundle is loaded, Refresh stores a flag
 * and hides the window; the click handlers open it, start the download or abort it.
 */
#include "shell/content/legacy/pack_download_window.h"

#include "engine/device/device.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/content/legacy/info_about_all_packs.h"
#include "shell/content/legacy/pack_storage.h"
#include "shell/save/stored_flag.h"

namespace wenla {

namespace {

constexpr std::string_view kDownloadedKey = "Bundle";

float PackProgress() {
    // An InfoAboutAllPacks with its packInfo set must exist whenever the window updates or is
    // clicked, because both are used directly.
    return InfoAboutAllPacks::Inst()->packInfo->GetDownloadProgress();
}

void SetActiveIfSet(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

void PackDownloadWindow::Describe(TypeTable<PackDownloadWindow>& type) {
    type.Field("txtDisplayNames", &PackDownloadWindow::txtDisplayNames)
        .Required("imgProgress", &PackDownloadWindow::imgProgress)
        .Required("askMode", &PackDownloadWindow::askMode)
        .Required("downloadMode", &PackDownloadWindow::downloadMode)
        .Required("errorwindow", &PackDownloadWindow::errorwindow)
        .Field("whaitMode", &PackDownloadWindow::whaitMode)
        .Field("downloadButton", &PackDownloadWindow::downloadButton)
        .Operation("OnClickGetBundle", &PackDownloadWindow::OnClickGetBundle)
        .Operation("OnClick_Download", &PackDownloadWindow::OnClick_Download)
        .Operation("OnClick_CancelDownloading", &PackDownloadWindow::OnClick_CancelDownloading)
        .Operation("OnClick_Hide", &PackDownloadWindow::Hide);
}

void PackDownloadWindow::Refresh() {
    const float progress = PackProgress();
    // The 0.5 that a pack sets on request arrives here as 0.45, so the download mode shows before
    // the server has sent anything.
    const bool downloading = progress > 0 && progress < 1;
    imgProgress->fill = progress;
    askMode->SetActive(!downloading);
    downloadMode->SetActive(downloading);
    // The exact comparison holds because a loaded bundle yields a literal 1, while transfer
    // progress is scaled by 0.9 and so stays below it.
    if (progress == 1) {
        DownloadComplete();
        Hide();
    }
    // The button depends on the stored flag rather than on progress, so it stays hidden once a
    // download has completed, even if the bundle is not loaded now.
    if (ReadFlag(kDownloadedKey)) {
        SetActiveIfSet(downloadButton, false);
    }
}

void PackDownloadWindow::DownloadComplete() {
    WriteFlag(kDownloadedKey, true);
}

void PackDownloadWindow::OnClickGetBundle() {
    Owner().SetActive(true);
    // At 0 nothing is running and at 1 everything is loaded, so neither has a download to show.
    // Any value between them brings up the waiting object, if there is one.
    if (PackProgress() == 0 || PackProgress() == 1) {
        downloadMode->SetActive(false);
    } else {
        SetActiveIfSet(whaitMode, true);
    }
}

void PackDownloadWindow::OnClick_Download() {
    if (!Device::IsOnline()) {
        errorwindow->SetActive(true);
        Owner().SetActive(false);
    } else if (PackProgress() == 0) {
        // Only a pack at 0 is started. A second click while it runs shows the waiting object
        // instead of making another request.
        InfoAboutAllPacks::Inst()->DownloadGamePack();
    } else {
        SetActiveIfSet(whaitMode, true);
    }
}

void PackDownloadWindow::OnClick_CancelDownloading() {
    HideFinish();
    PackStorage::CoroutineRunner::Inst().AbortDownload();
}

void PackDownloadWindow::Hide() {
    downloadMode->SetActive(false);
    Owner().SetActive(false);
}

void PackDownloadWindow::HideFinish() {
    Hide();
    SetActiveIfSet(downloadButton, false);
}

void ClosePackDownloadWindow::Describe(TypeTable<ClosePackDownloadWindow>& type) {
    type.Required("packDownloadWindow", &ClosePackDownloadWindow::packDownloadWindow)
        .Operation("Close", &ClosePackDownloadWindow::Close);
}

} // namespace wenla
