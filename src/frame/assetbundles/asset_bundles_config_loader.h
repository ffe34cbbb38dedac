/// Fetches the list of packages, and falls back on the last good one.
#pragma once

#include "engine/core/routine.h"
#include "frame/assetbundles/asset_bundles_config.h"

namespace wenla {

class ICoroutineRunner;
class IFileLoader;

class AssetBundlesConfigLoader final : public Object {
public:
    static constexpr std::string_view AssetConfigFileName = "AssetBundlesConfig.json";
    static constexpr std::string_view AssetConfigTempFileName = "AssetBundlesConfig_temp.json";
    /// After any download that brought nothing usable.
    static constexpr float kRetrySeconds = 5;

    AssetBundlesConfigLoader(Ref<IFileLoader> fileLoader, Ref<ICoroutineRunner> runner)
        : fileLoader_(std::move(fileLoader)), runner_(std::move(runner)) {}

    /// Keeps trying until it has a list.
    void Load(std::string serverUri, BundleProgress onUpdateProgress,
              Callback<const AssetBundlesConfig&> onComplete);

private:
    void DownloadAssetBundlesConfig();
    void LoadingProgressHandler(float value);
    void AssetBundleConfigLoadSuccess();
    void AssetBundleConfigLoadFailed();
    /// The last good list, or, with none, another download after a pause.
    void UseCopyOnDiskOrRetry();
    /// Takes a frame to read and another to parse, since a long list would stall the one it is read in.
    Routine LoadConfigFromDisk();
    Routine VerifyAssetBundlesConfigRetryYield();

    Ref<IFileLoader> fileLoader_;
    Ref<ICoroutineRunner> runner_;
    std::string serverUri_;
    BundleProgress onUpdateProgress_;
    Callback<const AssetBundlesConfig&> onComplete_;
};

} // namespace wenla
