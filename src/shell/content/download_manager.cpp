/*
 * Runs the downloads of locations and wardrobe packs, and picks the window that tells the player
 * about them. Each request becomes an operation held here: locations in a list, the wardrobe
 * download and the wardrobe preload in a slot each. A finished pack download comes back through
 * HandlePackLoadingSucceed, which releases a location and starts the next one queued. The wardrobe
 * and the full download's queue go by the packs' `loaded` flags, which are as old as their last
 * Init, while a request for a single location asks the catalogue.
 */
#include "shell/content/download_manager.h"

#include "dressup/room/game_dress_up.h"
#include "engine/content/catalogue.h"
#include "engine/core/log.h"
#include "engine/types/type_table.h"
#include "shell/content/game_pack_info.h"
#include "shell/content/windows/download_ask_panel.h"
#include "shell/content/windows/download_panel.h"
#include "shell/util/singleton.h"

namespace wenla::AddressableLoading {

namespace {

/// A tenth of a mebibyte: less than that is not worth a question.
constexpr std::int64_t kSmallestOfferedBytes = 104'858;
/// A shorter wait would only flash the download window.
constexpr float kLongestUnshownWait = 0.5f;

} // namespace

void DownloadManager::Describe(TypeTable<DownloadManager>& type) {
    type.Field("packs", &DownloadManager::packs)
        .Required("panel", &DownloadManager::panel)
        .Field("releaseDressUpItemsBetweenScenes", &DownloadManager::releaseDressUpItemsBetweenScenes)
        .State("missingBytes", &DownloadManager::GetFullGameDownloadSize)
        .State("downloadingAllPacks", &DownloadManager::downloadingAllPacks_)
        .Operation("DressUpButtonPressed", &DownloadManager::DressUpButtonPressed)
        .Operation("ResetAllDownloads", &DownloadManager::ResetAllDownloads);
}

void DownloadManager::OnWake() {
    ClaimPersistentSingleton(Instance, *this);
}

void DownloadManager::OnLateUpdate() {
    if (std::exchange(needToUnloadResoures, false)) {
        Assets::Sweep();
    }
}

void DownloadManager::InitPacks() const {
    for (const Ref<GamePackInfo>& pack : packs) {
        pack->Init();
    }
}

std::vector<Ref<DressUpGamePack>> DownloadManager::DressUpPacks(bool loaded) const {
    std::vector<Ref<DressUpGamePack>> matching;
    for (const Ref<GamePackInfo>& pack : packs) {
        // A location pack gives a null reference here, so it drops out before its flag is read.
        if (Ref<DressUpGamePack> items = pack.As<DressUpGamePack>(); items && items->loaded == loaded) {
            matching.push_back(std::move(items));
        }
    }
    return matching;
}

bool DownloadManager::DressUpDownloaded() const {
    return DressUpPacks(false).empty();
}

Ref<DressUpPacksLoadOperation> DownloadManager::DownloadDressUpBundle() {
    if (!dressUpDownloadOperation_) {
        CreateDressUpDownloadOperation();
    }
    // One that is running, done or failed is the player's to look at, not to start over.
    if (dressUpDownloadOperation_ &&
        dressUpDownloadOperation_->status == LoadingOperation::OperationStatus::Init) {
        dressUpDownloadOperation_->StartOperation();
    }
    return dressUpDownloadOperation_.Get();
}

void DownloadManager::CreateDressUpDownloadOperation() {
    std::vector<Ref<DressUpGamePack>> missing = DressUpPacks(false);
    if (!missing.empty()) {
        dressUpDownloadOperation_ = Make<DressUpPacksLoadOperation>(std::move(missing));
    }
}

void DownloadManager::DressUpButtonPressed() {
    if (dressUpDownloadOperation_) {
        ShowProgress(*dressUpDownloadOperation_);
        return;
    }
    // Nothing is downloaded until the player agrees. If no pack turns out to be missing by then,
    // there is no operation and no window.
    AskAboutDownload({*this, [this] {
                          if (const Ref<LoadingOperation> download = DownloadDressUpBundle()) {
                              ShowProgress(*download);
                          }
                      }});
}

// The first call makes the operation, and later ones extend its list. With two packs listed and a
// third now on the device, the third is appended and the operation is run again.
void DownloadManager::PreloadDressUpItems(Callback<> onComplete) {
    if (!preload_) {
        preload_ = Make<PreloadingDressUpItems>();
        preload_->StartOperation(std::move(onComplete));
        return;
    }
    bool added = false;
    for (Ref<DressUpGamePack>& pack : DressUpPacks(true)) {
        if (!Contains(preload_->loadedPacks, pack)) {
            preload_->loadedPacks.push_back(std::move(pack));
            added = true;
        }
    }
    if (!added) {
        onComplete();
        return;
    }
    // The listeners of the earlier run go first, or the retry would call back somebody who has
    // already been answered.
    preload_->OnComplete.RemoveAll();
    if (onComplete) {
        preload_->OnComplete.Add(*this, std::move(onComplete));
    }
    preload_->Retry();
}

void DownloadManager::ReleaseDressUp() {
    if (!releaseDressUpItemsBetweenScenes) {
        return;
    }
    if (preload_) {
        ReleaseOperation(*preload_);
    }
    // A wardrobe download that is not done stays, so a change of scene does not throw it away.
    if (dressUpDownloadOperation_ && dressUpDownloadOperation_->IsDone()) {
        ReleaseOperation(*dressUpDownloadOperation_);
    }
}

void DownloadManager::DownloadLocation(const std::string& sceneName, Callback<> onComplete) {
    if (Catalogue::IsOnDevice(sceneName)) {
        onComplete();
        return;
    }
    // Whoever asks while it comes hears of its end as well: a tower that opens while the whole game downloads
    // still plays its opening once its place is here.
    if (const Ref<LoadingOperation> running = GetLoadingOperation(sceneName)) {
        if (onComplete) {
            running->OnComplete.Add(*this, std::move(onComplete));
        }
        return;
    }
    for (const Ref<GamePackInfo>& pack : packs) {
        if (Contains(pack->GetKeys(), sceneName)) {
            StartLocation(pack, std::move(onComplete));
            return;
        }
    }
    Log::Error("No pack holds the scene {}", sceneName);
}

void DownloadManager::StartLocation(Ref<GamePackInfo> pack, Callback<> onComplete) {
    // Stored before it starts, so that a success can find and release it. The local hold is a
    // copy, not a reference into the list: if the operation ends inside StartOperation, its entry
    // is erased while this call still uses it.
    const Hold<LoadingOperation> operation =
        operations_.emplace_back(Make<PackLoadingOperation>(std::move(pack)));
    operation->StartOperation(std::move(onComplete));
}

Ref<LoadingOperation> DownloadManager::GetLoadingOperation(const std::string& key) const {
    for (const Hold<LoadingOperation>& operation : operations_) {
        if (Contains(operation->GetKeys(), key)) {
            return operation.Get();
        }
    }
    return {};
}

void DownloadManager::ShowFullDownloadPanel(Callback<> onComplete) {
    if (downloadingAllPacks_) {
        onComplete();
        return;
    }
    const std::int64_t size = GetFullGameDownloadSize();
    // 104,857 missing bytes go through without a question, and 104,858 are offered.
    if (size < kSmallestOfferedBytes) {
        onComplete();
    } else {
        panel->fullDownloadPanel->Show(size, onComplete, onComplete);
    }
}

std::int64_t DownloadManager::GetFullGameDownloadSize() const {
    return Catalogue::DownloadSize(KeysOf(packs));
}

void DownloadManager::DownloadAllPacks() {
    // The flag is set on the way in, so a second call cannot queue the same locations again.
    if (std::exchange(downloadingAllPacks_, true)) {
        return;
    }
    // The flags may date from the start of the run; without this, a location that has arrived
    // since would be queued.
    InitPacks();
    for (const Ref<GamePackInfo>& pack : packs) {
        if (pack.As<SaloonSceneGamePack>() && !pack->loaded) {
            sceneLoadingQueue_.push_back(pack);
        }
    }
    // This starts just the first location, and each success starts the next. The wardrobe download
    // does not wait for them.
    StartNextQueued();
    DownloadDressUpBundle();
}

void DownloadManager::StartNextQueued() {
    if (!sceneLoadingQueue_.empty()) {
        Ref<GamePackInfo> pack = sceneLoadingQueue_.front();
        // Taken off the queue before it starts: a download that ends at once comes back into this
        // method, and must find the next pack in front.
        sceneLoadingQueue_.erase(sceneLoadingQueue_.begin());
        StartLocation(std::move(pack));
    }
}

void DownloadManager::ShowWhileComing(const std::vector<std::string>& keys) {
    if (Catalogue::IsOnDevice(keys)) {
        return;
    }
    // This operation is not entered in `operations_`; the routine's own hold keeps it alive while
    // it waits.
    Hold<LoadingOperation> download(Make<ContentLoadingOperation>(keys));
    download->StartOperation();
    StartRoutine(ShowWhileRunning(std::move(download)));
}

Routine DownloadManager::ShowWhileRunning(Hold<LoadingOperation> download) {
    co_await Seconds(kLongestUnshownWait);
    if (download->IsDone()) {
        co_return;
    }
    ShowProgress(*download);
    // Until it is there, or the player has given it up.
    co_await Until([&] { return download->IsDone() || !panel->IsShowing(*download); });
    // The window may have moved on to another operation by now, and that one must not be closed.
    if (panel->IsShowing(*download)) {
        panel->CloseAllPanels();
    }
}

void DownloadManager::AskAboutDownload(Callback<> onAgree) {
    panel->ShowDownloadAskWindow(std::move(onAgree));
}

void DownloadManager::ShowProgress(LoadingOperation& operation) {
    if (operation.HasFailed()) {
        panel->ShowExceptionWindow(operation);
    } else {
        panel->ShowDownloadProgress(operation);
    }
}

void DownloadManager::ReleaseOperation(LoadingOperation& operation) {
    // Clearing a slot or a list entry below may drop the last other hold, and the caller may still
    // be using the operation.
    const Hold<LoadingOperation> memory(operation);
    operation.Release();
    if (&operation == dressUpDownloadOperation_.Get()) {
        dressUpDownloadOperation_ = {};
    } else if (&operation == preload_.Get()) {
        preload_ = {};
    } else {
        // An operation that is not in the list, such as one from ShowWhileComing, removes nothing.
        std::erase_if(operations_,
                      [&](const Hold<LoadingOperation>& held) { return held.Get() == &operation; });
    }
}

void DownloadManager::RetryOperation(Ref<LoadingOperation> operation) {
    if (operation) {
        operation->Retry();
    }
}

void DownloadManager::ResetAllDownloads() {
    // Goes over a copy, because a retry that succeeds at once releases its operation and so erases
    // from the list.
    for (const Hold<LoadingOperation>& operation : std::vector(operations_)) {
        operation->Retry();
    }
    RetryOperation(GetDressUpDownloadOperation());
}

void DownloadManager::HandlePackLoadingSucceed(PackLoadingOperation& operation) {
    OnPackDownloadSucceed.Raise();
    auto* wardrobe = dynamic_cast<DressUpPacksLoadOperation*>(&operation);
    if (!wardrobe) {
        ReleaseOperation(operation);
        StartNextQueued();
        return;
    }
    // Its listeners ask the catalogue, not these flags, whether an item is there.
    for (const Ref<DressUpGamePack>& pack : wardrobe->packs) {
        // The packs have just arrived, so their flags are refreshed; DressUpDownloaded would
        // otherwise go on saying no.
        pack->Init();
    }
    // While the dress-up room exists the operation is kept for it, and ReleaseDressUp lets it go
    // later. With no room there is nothing to keep it for.
    if (!GameDressUp::Instance) {
        ReleaseOperation(operation);
    }
}

void DownloadManager::HandleDownloadOnFail(PackLoadingOperation& failedOperation) {
    // The failed operation is not released here, so ShowProgress can still show its error and it
    // can be retried.
    const bool isWardrobe = dynamic_cast<DressUpPacksLoadOperation*>(&failedOperation);
    (isWardrobe ? OnDressUpDownloadFailed : OnLocationDownloadFailed).Raise();
}

} // namespace wenla::AddressableLoading
