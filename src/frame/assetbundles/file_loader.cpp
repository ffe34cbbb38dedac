#include "frame/assetbundles/file_loader.h"

#include "engine/core/log.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "frame/root/global_coroutine_player.h"
#include "frame/util/string_xts.h"

namespace wenla {

namespace {

constexpr float kNetworkCheckSeconds = 1;

} // namespace

FileLoader::FileLoader(GlobalCoroutinePlayer& globalCoroutinePlayer) : player_(globalCoroutinePlayer) {}

void FileLoader::LoadFile(FileRequest request) {
    StringXts::LogEditor("uri = " + request.uri);
    if (std::exchange(busy_, true)) {
        request.failedCallback(request.uri, request.targetPath, ErrorType::LoaderIsBusy);
    } else {
        player_->StartRoutine(Download(std::move(request)));
    }
}

// The checks of the written file each wait a frame, as a file system that writes behind the game needs.
Routine FileLoader::Download(FileRequest request) {
    while (!Device::IsOnline()) {
        co_await Seconds(kNetworkCheckSeconds);
    }
    // Of a file whose size is known, no more than that is taken in.
    request_ = Device::Http().Get(request.uri, Headers,
                                  request.expectedSize >= 0 ? request.expectedSize : kHttpAnyLength);
    player_->StartRoutine(ObserveProgress(request_, request.onProgressUpdated));
    while (request_ && !request_->IsDone()) {
        co_await NextFrame();
    }

    if (!request_) {
        Log::Warning("Engine FileLoader Error: WWW = {0}", "");
        co_return Finish(request, ErrorType::WwwError);
    }
    if (request_->Error() == kHttpTooLong) {
        co_return Finish(request, ErrorType::DownloadedBytesNotValid);
    }
    if (!request_->Succeeded()) {
        Log::Warning("Engine FileLoader Error: {}", request_->Error());
        co_return Finish(request, ErrorType::WwwError);
    }
    const auto isWrong = [&](std::int64_t size) {
        return request.expectedSize >= 0 && size != request.expectedSize;
    };
    if (isWrong(static_cast<std::int64_t>(request_->Body().size()))) {
        co_return Finish(request, ErrorType::DownloadedBytesNotValid);
    }
    DataFiles& files = Device::Files();
    // A write that fails leaves no file of this download, whatever an older one may still be there.
    const bool written = files.Write(request.targetPath, request_->Body());

    co_await NextFrame();
    if (!written || !files.Exists(request.targetPath)) {
        co_return Finish(request, ErrorType::WritedFileNotFound);
    }
    co_await NextFrame();
    if (isWrong(files.Size(request.targetPath).value_or(-1))) {
        files.Remove(request.targetPath);
        co_await NextFrame();
        co_return Finish(request, ErrorType::WritedFileDamaged);
    }
    Finish(request, std::nullopt);
}

Routine FileLoader::ObserveProgress(HttpHandle request, Callback<float> onProgressUpdated) {
    while (request_ == request) {
        progress_ = request->Progress();
        onProgressUpdated(progress_);
        co_await NextFrame();
    }
}

void FileLoader::Finish(const FileRequest& request, std::optional<ErrorType> error) {
    busy_ = false;
    request_.reset();
    if (error) {
        request.failedCallback(request.uri, request.targetPath, *error);
    } else {
        request.successCallback(request.uri, request.targetPath);
    }
}

} // namespace wenla
