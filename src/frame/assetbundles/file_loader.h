/// Downloads one file at a time into the data folder, and checks its size.
#pragma once

#include "engine/core/enums.h"
#include "engine/device/http.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace wenla {

class GlobalCoroutinePlayer;

/// Both are written byte for byte.
WENLA_ENUM(FileType, Text, Bytes)
WENLA_ENUM(ErrorType, LoaderIsBusy, DownloadedBytesNotValid, WritedFileNotFound, WritedFileDamaged, WwwError)
/// For callers that sum a download up in one word.
WENLA_ENUM(LoadResult, Success, Failed)

struct FileRequest {
    std::string uri;
    /// In the data folder.
    std::string targetPath;
    FileType fileType = FileType::Bytes;
    /// Negative skips the checks of size.
    std::int64_t expectedSize = -1;
    /// These two get the address and the path.
    Callback<const std::string&, const std::string&> successCallback = {};
    Callback<const std::string&, const std::string&, ErrorType> failedCallback = {};
    Callback<float> onProgressUpdated = {};
};

class IFileLoader {
public:
    virtual ~IFileLoader() = default;

    virtual float Progress() const = 0;
    /// Waits for a network for as long as it takes, and never retries. While another download runs it
    /// fails inside this call.
    virtual void LoadFile(FileRequest request) = 0;
};

class FileLoader final : public Object, public IFileLoader {
public:
    /// Sent with every download: some content servers turn away what does not look like a browser.
    static inline const HttpHeaders Headers = {
        {"User-Agent", "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) "
                       "Chrome/55.0.2883.87 Safari/537.36"}};

    explicit FileLoader(GlobalCoroutinePlayer& globalCoroutinePlayer);

    float Progress() const override { return progress_; }
    void LoadFile(FileRequest request) override;

private:
    Routine Download(FileRequest request);
    /// Every frame, for as long as `request` is the current one.
    Routine ObserveProgress(HttpHandle request, Callback<float> onProgressUpdated);
    void Finish(const FileRequest& request, std::optional<ErrorType> error);

    Ref<Component> player_;
    HttpHandle request_;
    float progress_ = 0;
    bool busy_ = false;
};

} // namespace wenla
