/// The banner scripts. A banner loads once, stays hidden until it is shown, and is never reloaded.
#pragma once

#include "ads/networks/network_ad_script.h"

namespace wenla {

class BannerAdScript : public NetworkAdScript {
public:
    /// Also measures the screen, once.
    void Init(Component& host, IMainThreadExecutor& executor, const AppConfig& config) override;
    void Show();
    void Hide();
    /// In pixels; nothing while it is hidden.
    Vec2 GetBannerSize() const { return isShowingNominaly_ ? ShownSize() : Vec2(); }
    bool IsReadyToShow() const override { return isLoaded_; }
    bool IsExecutingNow() const override { return isShowingNominaly_; }

    static float DeviceDiagonalSizeInInches();

protected:
    BannerAdScript(AdNetwork network, Unit unit) : NetworkAdScript(network, AdsType::Banner, unit) {}

    /// The standard size for a phone or a tablet, for kits that do not say.
    virtual Vec2 ShownSize() const;

private:
    void OnEvent(const AdEvent& event) override;
    void DestroyAd() override;

    /// As far as it knows: no kit confirms it.
    bool isShowingNominaly_ = false;
    float deviceDiagonalInInches_ = 0;
};

// The conversions throw for a position that the network does not have.

class AdmobBanner final : public BannerAdScript {
public:
    AdmobBanner() : BannerAdScript(AdNetwork::Admob, &MobileStoreConfig::Admob_idBanner) {}

    static BannerPos ConvertBannerPos_Zuno2Admob(BannerPos position);
    void Dispose() override;

private:
    Vec2 ShownSize() const override;
};

struct KidozBanner final : BannerAdScript {
    KidozBanner() : BannerAdScript(AdNetwork::Kidoz, nullptr) {}

    static BannerPos ConvertBannerPos_Zuno2Kidoz(BannerPos position);
};

struct EngineAdsBanner final : BannerAdScript {
    EngineAdsBanner() : BannerAdScript(AdNetwork::EngineAds, &MobileStoreConfig::EngineAds_idBanner) {}

    static BannerPos ConvertBannerPos_Zuno2EngineAds(BannerPos position);
};

} // namespace wenla
