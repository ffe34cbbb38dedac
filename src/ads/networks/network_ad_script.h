/// Keeps one ad of one format of one network loaded.
#pragma once

#include "ads/networks/ad_kit.h"
#include "ads/scripts/base_ad_script.h"
#include "frame/config/mobile_store_config.h"

namespace wenla {

class NetworkAdScript : public BaseAdScript {
public:
    /// Which of the settings names its ad unit; null when the network needs none.
    using Unit = std::string MobileStoreConfig::*;

    void Init(Component& host, IMainThreadExecutor& executor, const AppConfig& config) override;
    void Dispose() override;

protected:
    NetworkAdScript(AdNetwork network, AdsType type, Unit unit)
        : BaseAdScript(type), network_(network), unit_(unit) {}

    /// On the game's thread.
    virtual void OnEvent(const AdEvent& event) = 0;
    virtual void LoadAd();
    virtual void DestroyAd();
    /// At most one reload is pending.
    void RequestNewAdAfter(bool error);

    IAdKit& Kit() const { return IAdKits::Current(network_); }
    /// Its ads are objects that expire and have to be destroyed; the other networks only raise events.
    bool HasAdObjects() const { return network_ == AdNetwork::Admob; }
    /// An event's message, with the placement before it where the network reports by placement.
    std::string Reason(const AdEvent& event) const;

    const MobileStoreConfig& Settings() const { return settings_; }

    const AdNetwork network_;
    bool isLoaded_ = false;

private:
    std::string UnitId() const { return unit_ ? settings_.*unit_ : ""; }

    Unit unit_;
    MobileStoreConfig settings_;
    TaskHandle reload_;
};

/// Holds nothing: one is made, when first asked for.
class AdmobRequestCreator {
public:
    static AdmobRequestCreator& Inst();

    AdRequest CreateAdRequest(const MobileStoreConfig& settings) const;
    AdKitSettings CreateRequestConfiguration(const MobileStoreConfig& settings) const;

private:
    AdmobRequestCreator() = default;
};

} // namespace wenla
