/// How each store lets the player rate the game.
#pragma once

#include "engine/core/ref.h"
#include "frame/config/store_id.h"
#include "frame/popups/popup_id.h"

namespace wenla {

class IAppConfigProvider;
class IExternalCmdsService;
class IPopupService;

class IRateImplementation : public Object {
public:
    virtual void TryToRate() = 0;
};

/// Opens the game's page in a store.
template <StoreId kStore>
class StorePageRateImplementation final : public IRateImplementation {
public:
    explicit StorePageRateImplementation(Ref<IAppConfigProvider> config) : config_(std::move(config)) {}
    void TryToRate() override;

private:
    Ref<IAppConfigProvider> config_;
};

using GooglePlayRateImplementation = StorePageRateImplementation<StoreId::STORE_GOOGLEPLAY>;
using AppStoreRateImplementation = StorePageRateImplementation<StoreId::STORE_APPSTORE>;
using HuaweiRateImplementation = StorePageRateImplementation<StoreId::STORE_HUAWEI>;

/// The hosting page has a dialog of its own, for players who have signed in.
class YandexStoreImplementation final : public IRateImplementation {
public:
    YandexStoreImplementation(Ref<IPopupService> popups, Ref<IExternalCmdsService> page)
        : popups_(std::move(popups)), page_(std::move(page)) {}

    void TryToRate() override;

private:
    void OnSignInKnown(bool signedIn);
    void OnSignInAnswered(PopupCloseResult answer);
    void OnRateStateKnown(bool available);

    Ref<IPopupService> popups_;
    Ref<IExternalCmdsService> page_;
};

} // namespace wenla
