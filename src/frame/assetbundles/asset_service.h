/// Keeps a content server's packages on the device, once the player has allowed it. The game's own
/// downloads go through `DownloadManager`; nothing starts this service.
#pragma once

#include "engine/core/event.h"
#include "frame/assetbundles/asset_bundles_config_loader.h"
#include "frame/assetbundles/asset_verificator.h"

namespace wenla {

class IAssetService {
public:
    struct State {
        bool IsLoadingAllowed = false;
        /// From the first allowed `Load` on.
        bool IsLoading = false;
        bool IsLoadedAndVerificated = false;
        float CommonProgress = 0;
        /// Kept for the interface: nothing measures it, so it stays 0.
        float CurrentProgress = 0;
        /// The package, or the list, that is on its way.
        std::string LoadingAbpName;
    };

    Event<> OnLoadedAndVerificated;
    /// A name, and its own progress.
    Event<const std::string&, float> OnLoadProgressUpdated;

    virtual ~IAssetService() = default;

    virtual const State& CurrentState() const = 0;
    /// Remembers the player's yes, and loads.
    virtual void AllowLoding() = 0;
    /// Starts over, if the player has said yes.
    virtual void Load() = 0;
};

class AssetService final : public Object, public IAssetService {
public:
    AssetService(Ref<IFileLoader> fileLoader, Ref<ICoroutineRunner> runner,
                 Ref<IAssetBundleUriProvider> uriProvider)
        : fileLoader_(std::move(fileLoader)), runner_(std::move(runner)),
          uriProvider_(std::move(uriProvider)) {}

    ~AssetService() override { Abandon(); }

    const State& CurrentState() const override { return state_; }
    void AllowLoding() override;
    void Load() override;

private:
    void Abandon();
    void ProgressUpdatedHandler(const std::string& abpName, float value, float commonValue);
    void OnConfigLoaded(const AssetBundlesConfig& config);
    void OnAssetsVerificationComplete();

    Ref<IFileLoader> fileLoader_;
    Ref<ICoroutineRunner> runner_;
    Ref<IAssetBundleUriProvider> uriProvider_;
    Hold<AssetBundlesConfigLoader> configLoader_;
    Hold<AssetVerificator> verificator_;
    State state_;
};

} // namespace wenla
