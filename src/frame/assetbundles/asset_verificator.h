/// Makes sure that every package of a list is on the device and unpacked, one after another.
#pragma once

#include "engine/core/routine.h"
#include "frame/assetbundles/asset_bundles_config.h"

namespace wenla {

class ICoroutineRunner;
class IFileLoader;

class IAssetBundleUriProvider {
public:
    virtual ~IAssetBundleUriProvider() = default;
    /// The content server's base address.
    virtual std::string Uri() const = 0;
};

class AssetVerificator final : public Object {
public:
    AssetVerificator(Ref<IFileLoader> fileLoader, Ref<ICoroutineRunner> runner,
                     Ref<IAssetBundleUriProvider> uriProvider)
        : fileLoader_(std::move(fileLoader)), runner_(std::move(runner)),
          uriProvider_(std::move(uriProvider)) {}

    /// A package that fails is tried again, after a pause, until it arrives.
    void VerificateAndDownloadIfNeed(AssetBundlesConfig config, BundleProgress onProgressUpdated,
                                     Callback<> onComplete);

private:
    void VerificateNext();
    /// Marks the package when its file is already here, whole.
    void Verificate(AssetBundlePackage& package) const;
    bool IsVerificate(const AssetBundlePackage& package) const;
    void LoadAndVerificate(const AssetBundlePackage& package, float commonProgress);
    void OnProgressUpdated(float value);
    void OnLoadSuccess(const AssetBundlePackage& package);
    void OnLoadFailed();
    Routine RetryAfterPause();

    Ref<IFileLoader> fileLoader_;
    Ref<ICoroutineRunner> runner_;
    Ref<IAssetBundleUriProvider> uriProvider_;
    AssetBundlesConfig config_;
    BundleProgress onProgressUpdated_;
    Callback<> onComplete_;
    /// The package on its way, and the share of the list already here when it set off.
    std::string loadingId_;
    float commonProgress_ = 0;
};

} // namespace wenla
