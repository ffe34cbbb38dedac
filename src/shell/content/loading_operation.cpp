/*
 * Runs content downloads and preloads, and tells listeners when they are over. Pack downloads are
 * polled each frame by a routine on DownloadManager, while the other two working operations attach
 * a handler to their handle. Status, where it is kept, is set before OnComplete is raised, so
 * listeners see the final state. Retry starts again through StartOperation, and the operations at
 * the end mostly throw instead of working.
 */
#include "shell/content/loading_operation.h"

#include "engine/content/catalogue.h"
#include "engine/core/log.h"
#include "shell/content/download_manager.h"
#include "shell/content/game_pack_info.h"

#include <stdexcept>

namespace wenla::AddressableLoading {

namespace {

/// So that a retry which fails at once is still seen to have tried.
constexpr float kShortestFailedRetry = 3;

} // namespace

void LoadingOperation::Listen(Callback<> callback) {
    // Retry starts without a callback, so nothing is added then and the listeners of the first
    // start are not doubled.
    if (callback) {
        OnComplete.Add(*this, std::move(callback));
    }
}

void PackLoadingOperation::StartOperation(Callback<> callback, Callback<> fallback) {
    Listen(std::move(callback));
    downloadCor_ = DownloadManager::Instance->StartRoutine(Downloading({}, std::move(fallback)));
}

Routine PackLoadingOperation::Downloading(Callback<> /*callback*/, Callback<> /*fallback*/) {
    // The old status is read and replaced in one step. It is Retry only when Retry has just set
    // it, so a first start counts as no retry.
    const bool isRetry = std::exchange(status, OperationStatus::InProgress) == OperationStatus::Retry;
    handle_ = Catalogue::Download(GetKeys());
    while (handle_.IsRunning()) {
        downloadProgress_ = handle_.Progress();
        co_await NextFrame();
    }
    // A download that was given back meanwhile has no error either.
    const std::string error = GetDownloadError();
    if (error.empty()) {
        status = OperationStatus::Done;
        OnComplete.Raise();
        // The manager hears of the success only after the listeners have run.
        DownloadManager::Instance->HandlePackLoadingSucceed(*this);
        co_return;
    }

    if (isRetry) {
        // The status stays InProgress during this wait, so a failed retry shows as failed 3
        // seconds after its download ended, while a first failure shows at once.
        co_await Seconds(kShortestFailedRetry);
    }
    status = OperationStatus::Failed;
    // Its listeners still read the text of the failure before.
    DownloadManager::Instance->HandleDownloadOnFail(*this);
    exception = error;
    Log::Info("PackLoadingExcelption {}", exception);
}

void PackLoadingOperation::Release() {
    handle_.Release();
    OnComplete.RemoveAll();
}

void PackLoadingOperation::Retry() {
    // The routine must stop before its handle is given back. Still running, it would find no error
    // on the released handle and report the pack as done.
    downloadCor_.Stop();
    handle_.Release();
    // It has to be set before the start, because Downloading reads it to recognise a retry.
    status = OperationStatus::Retry;
    StartOperation();
}

std::vector<std::string> PackLoadingOperation::GetKeys() const {
    return package_->GetKeys();
}

std::vector<std::string> DressUpPacksLoadOperation::GetKeys() const {
    return KeysOf(packs);
}

void ContentLoadingOperation::StartOperation(Callback<> callback, Callback<> /*fallback*/) {
    Listen(std::move(callback));
    // Set before the handler is attached, so that it cannot overwrite the result of a download
    // that ends at once.
    status = OperationStatus::InProgress;
    handle_ = Catalogue::Download(keys_);
    handle_.Then({*this, &ContentLoadingOperation::OnEnded});
}

void ContentLoadingOperation::OnEnded(const LoadHandle& download) {
    if (download.Succeeded()) {
        status = OperationStatus::Done;
        OnComplete.Raise();
    } else {
        // A failure does not raise OnComplete; it shows only in the status and the error text.
        status = OperationStatus::Failed;
        exception = download.Error();
    }
}

void ContentLoadingOperation::Release() {
    handle_.Release();
    OnComplete.RemoveAll();
}

void ContentLoadingOperation::Retry() {
    handle_.Release();
    StartOperation();
}

void PreloadingDressUpItems::Init() {
    for (const Ref<GamePackInfo>& pack : DownloadManager::Instance->packs) {
        // Packs of another kind, and dress-up packs that are not loaded, are left out. This has to
        // run before StartOperation, which takes its addresses from the collected list.
        if (Ref<DressUpGamePack> items = pack.As<DressUpGamePack>(); items && items->loaded) {
            loadedPacks.push_back(std::move(items));
        }
    }
}

void PreloadingDressUpItems::StartOperation(Callback<> callback, Callback<> /*fallback*/) {
    std::vector<Address<Asset>> hookAddresses;
    for (const Ref<DressUpGamePack>& pack : loadedPacks) {
        hookAddresses.push_back(pack->hook);
    }
    Listen(std::move(callback));
    handle_ = Catalogue::LoadAll(hookAddresses);
    handle_.Then({*this, &PreloadingDressUpItems::OnLoadEnded});
}

void PreloadingDressUpItems::OnLoadEnded(const AssetLoad<Asset>& load) {
    // Whatever arrived is kept, even if the load as a whole failed; empty results are skipped.
    for (const Ref<Asset>& arrived : load.Results()) {
        if (arrived) {
            hooks.push_back(arrived);
        }
    }
    if (!load.Succeeded()) {
        // If the load failed, each pack is initialised here instead. OnComplete is raised in both
        // cases, so those waiting go on even without the hooks.
        for (const Ref<DressUpGamePack>& pack : loadedPacks) {
            pack->Init();
        }
        Log::Error("Failed to preload DressUp Items, error: {}", load.Error());
    }
    OnComplete.Raise();
}

void PreloadingDressUpItems::Retry() {
    Release();
    StartOperation();
}

std::vector<std::string> PreloadingDressUpItems::GetKeys() const {
    return KeysOf(loadedPacks);
}

float FullGameDownloadOperation::GetProgress() const {
    float sum = DressUpLoading->GetProgress();
    for (const Ref<LoadingOperation>& operation : orderedOperations) {
        sum += operation->GetProgress();
    }
    // Dress-up loading counts as one more operation of equal weight: at 1, with three others at
    // 0.5, the result is 2.5 / 4 = 0.625. The added 1 also keeps the divisor above zero when the
    // list is empty.
    return sum / static_cast<float>(orderedOperations.size() + 1);
}

void FullGameDownloadOperation::StartOperation(Callback<>, Callback<>) {
    // Of this operation's methods here, only GetProgress can be called without an exception.
    throw std::logic_error("not implemented");
}

void FullGameDownloadOperation::Release() {
    throw std::logic_error("not implemented");
}

std::vector<std::string> FullGameDownloadOperation::GetKeys() const {
    throw std::logic_error("not implemented");
}

float LoadingSceneOperation::GetProgress() const {
    throw std::logic_error("not implemented");
}

void LoadingSceneOperation::StartOperation(Callback<>, Callback<>) {
    throw std::logic_error("not implemented");
}

void LoadingSceneOperation::Release() {
    throw std::logic_error("not implemented");
}

std::vector<std::string> LoadingSceneOperation::GetKeys() const {
    throw std::logic_error("not implemented");
}

} // namespace wenla::AddressableLoading
