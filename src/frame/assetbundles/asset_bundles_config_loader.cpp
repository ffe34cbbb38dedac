#include "frame/assetbundles/asset_bundles_config_loader.h"

#include "engine/core/format.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "frame/assetbundles/file_loader.h"
#include "frame/root/coroutine_runner.h"

namespace wenla {

namespace {

/// The list's share of the whole.
constexpr float kCommonProgress = 0.1f;

std::string PathOf(std::string_view fileName) {
    return Format("{}/{}", kAssetBundlesFolder, fileName);
}

std::optional<AssetBundlesConfig> ReadConfig(std::string_view fileName) {
    return AssetBundlesConfig::Parse(Device::Files().Read(PathOf(fileName)).value_or(""));
}

bool IsConfigOnDisk() {
    return Device::Files().Exists(PathOf(AssetBundlesConfigLoader::AssetConfigFileName));
}

} // namespace

void AssetBundlesConfigLoader::Load(std::string serverUri, BundleProgress onUpdateProgress,
                                    Callback<const AssetBundlesConfig&> onComplete) {
    serverUri_ = std::move(serverUri);
    onUpdateProgress_ = std::move(onUpdateProgress);
    onComplete_ = std::move(onComplete);
    DownloadAssetBundlesConfig();
}

void AssetBundlesConfigLoader::DownloadAssetBundlesConfig() {
    Device::Files().Remove(PathOf(AssetConfigTempFileName));
    fileLoader_->LoadFile(
        {.uri = CurrentOsFolderName::UriOf(serverUri_, AssetConfigFileName),
         .targetPath = PathOf(AssetConfigTempFileName),
         .fileType = FileType::Text,
         .successCallback = {*this, &AssetBundlesConfigLoader::AssetBundleConfigLoadSuccess},
         .failedCallback = {*this, &AssetBundlesConfigLoader::AssetBundleConfigLoadFailed},
         .onProgressUpdated = {*this, &AssetBundlesConfigLoader::LoadingProgressHandler}});
}

void AssetBundlesConfigLoader::LoadingProgressHandler(float value) {
    onUpdateProgress_(std::string(AssetConfigFileName), value, kCommonProgress);
}

void AssetBundlesConfigLoader::AssetBundleConfigLoadSuccess() {
    if (const std::optional<AssetBundlesConfig> config = ReadConfig(AssetConfigTempFileName)) {
        Device::Files().Rename(PathOf(AssetConfigTempFileName), PathOf(AssetConfigFileName));
        onComplete_(*config);
    } else {
        UseCopyOnDiskOrRetry();
    }
}

// The loader refuses a request at once while it is busy, so an immediate retry could go round inside this
// one call; the pause keeps every retry for a later frame.
void AssetBundlesConfigLoader::AssetBundleConfigLoadFailed() {
    UseCopyOnDiskOrRetry();
}

void AssetBundlesConfigLoader::UseCopyOnDiskOrRetry() {
    runner_->Run(IsConfigOnDisk() ? LoadConfigFromDisk() : VerifyAssetBundlesConfigRetryYield());
}

Routine AssetBundlesConfigLoader::LoadConfigFromDisk() {
    const std::string text = Device::Files().Read(PathOf(AssetConfigFileName)).value_or("");
    co_await NextFrame();
    if (!IsAlive()) {
        co_return;
    }
    const std::optional<AssetBundlesConfig> config = AssetBundlesConfig::Parse(text);
    co_await NextFrame();
    if (!IsAlive()) {
        co_return;
    }
    if (config) {
        onComplete_(*config);
    } else {
        // A damaged copy is no copy: the server is asked again.
        runner_->Run(VerifyAssetBundlesConfigRetryYield());
    }
}

Routine AssetBundlesConfigLoader::VerifyAssetBundlesConfigRetryYield() {
    co_await Seconds(kRetrySeconds);
    if (IsAlive()) {
        DownloadAssetBundlesConfig();
    }
}

} // namespace wenla
