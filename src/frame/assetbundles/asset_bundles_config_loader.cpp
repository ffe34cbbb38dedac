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
    const auto report = [this](float value) {
        onUpdateProgress_(std::string(AssetConfigFileName), value, kCommonProgress);
    };
    fileLoader_->LoadFile(
        {.uri = CurrentOsFolderName::UriOf(serverUri_, AssetConfigFileName),
         .targetPath = PathOf(AssetConfigTempFileName),
         .fileType = FileType::Text,
         .successCallback = {*this, &AssetBundlesConfigLoader::AssetBundleConfigLoadSuccess},
         .failedCallback = {*this, &AssetBundlesConfigLoader::UseCopyOnDiskOrRetry},
         .onProgressUpdated = {*this, report}});
}

void AssetBundlesConfigLoader::AssetBundleConfigLoadSuccess() {
    if (const std::optional<AssetBundlesConfig> config = ReadConfig(AssetConfigTempFileName)) {
        Device::Files().Rename(PathOf(AssetConfigTempFileName), PathOf(AssetConfigFileName));
        onComplete_(*config);
    } else {
        UseCopyOnDiskOrRetry();
    }
}

void AssetBundlesConfigLoader::UseCopyOnDiskOrRetry() {
    if (const std::optional<AssetBundlesConfig> config = ReadConfig(AssetConfigFileName)) {
        onComplete_(*config);
    } else {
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
