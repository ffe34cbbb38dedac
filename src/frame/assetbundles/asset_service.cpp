#include "frame/assetbundles/asset_service.h"

#include "engine/device/device.h"

namespace wenla {

namespace {

constexpr std::string_view kAllowedKey = "com.AssetBundles.playerAllowed";

} // namespace

// Their routines keep their memory, so they have to be told that nobody waits for them any more.
void AssetService::Abandon() {
    if (configLoader_) {
        configLoader_->MarkDead();
        verificator_->MarkDead();
    }
}

void AssetService::AllowLoding() {
    Device::Settings().SetInt(kAllowedKey, 1);
    Load();
}

void AssetService::Load() {
    state_.IsLoadingAllowed = Device::Settings().Has(kAllowedKey);
    if (!state_.IsLoadingAllowed) {
        return;
    }
    state_.IsLoading = true;
    Abandon();
    configLoader_ = Make<AssetBundlesConfigLoader>(fileLoader_, runner_);
    verificator_ = Make<AssetVerificator>(fileLoader_, runner_, uriProvider_);
    configLoader_->Load(uriProvider_->Uri(), {*this, &AssetService::ProgressUpdatedHandler},
                        {*this, &AssetService::OnConfigLoaded});
}

void AssetService::ProgressUpdatedHandler(const std::string& abpName, float value, float commonValue) {
    state_.CommonProgress = commonValue;
    state_.LoadingAbpName = abpName;
    OnLoadProgressUpdated.Raise(abpName, value);
}

void AssetService::OnConfigLoaded(const AssetBundlesConfig& config) {
    verificator_->VerificateAndDownloadIfNeed(config, {*this, &AssetService::ProgressUpdatedHandler},
                                              {*this, &AssetService::OnAssetsVerificationComplete});
}

void AssetService::OnAssetsVerificationComplete() {
    state_.IsLoadedAndVerificated = true;
    OnLoadedAndVerificated.Raise();
}

} // namespace wenla
