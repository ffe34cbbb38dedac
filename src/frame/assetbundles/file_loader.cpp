#include "frame/assetbundles/file_loader.h"

#include "engine/core/log.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "frame/root/global_coroutine_player.h"

namespace wenla {

namespace {

constexpr float kNetworkCheckSeconds = 1;
/// Some content servers turn away what does not look like a browser.
constexpr const char* kUserAgent = "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like "
                                   "Gecko) Chrome/55.0.2883.87 Safari/537.36";

std::optional<ErrorType> Store(const HttpRequest& answer, const FileRequest& request) {
    if (!answer.Succeeded()) {
        Log::Warning("Engine FileLoader Error: {}", answer.Error());
        return ErrorType::WwwError;
    }
    const auto isWrong = [&](std::int64_t size) {
        return request.expectedSize >= 0 && size != request.expectedSize;
    };
    if (isWrong(static_cast<std::int64_t>(answer.Body().size()))) {
        return ErrorType::DownloadedBytesNotValid;
    }
    DataFiles& files = Device::Files();
    if (!files.Write(request.targetPath, answer.Body()) || !files.Exists(request.targetPath)) {
        return ErrorType::WritedFileNotFound;
    }
    if (isWrong(*files.Size(request.targetPath))) {
        files.Remove(request.targetPath);
        return ErrorType::WritedFileDamaged;
    }
    return std::nullopt;
}

} // namespace

FileLoader::FileLoader(GlobalCoroutinePlayer& globalCoroutinePlayer) : player_(globalCoroutinePlayer) {}

void FileLoader::LoadFile(FileRequest request) {
    if (std::exchange(busy_, true)) {
        request.failedCallback(request.uri, request.targetPath, ErrorType::LoaderIsBusy);
    } else {
        player_->StartRoutine(Download(std::move(request)));
    }
}

Routine FileLoader::Download(FileRequest request) {
    while (!Device::IsOnline()) {
        co_await Seconds(kNetworkCheckSeconds);
    }
    const HttpHandle answer = Device::Http().Get(request.uri, {{"User-Agent", kUserAgent}});
    do {
        co_await NextFrame();
        progress_ = answer->Progress();
        request.onProgressUpdated(progress_);
    } while (!answer->IsDone());

    const std::optional<ErrorType> error = Store(*answer, request);
    busy_ = false;
    if (error) {
        request.failedCallback(request.uri, request.targetPath, *error);
    } else {
        request.successCallback(request.uri, request.targetPath);
    }
}

} // namespace wenla
