/// One source of advertisements behind the ad service: a network, or the game's own promotions.
#pragma once

#include "ads/ads_type.h"
#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"

namespace wenla {

/// It is asked to show only a format that it said was ready, and calls back, on the game's thread, once
/// the ad has closed.
class IAdsImplementation : public Object {
public:
    /// For the log and the developer's panel.
    virtual std::string ImplId() const = 0;
    virtual std::string Description() const = 0;
    /// Its key in the priority list.
    virtual std::string PriorityId() const = 0;
    /// One of the game's own promotions: no priority list ranks it, and it is no "real" ad.
    virtual bool IsInHouse() const { return false; }

    /// At most once.
    virtual void Init(const std::vector<AdsType>& adsTypes) = 0;

    /// These two say whether the reward was earned.
    virtual void ShowReward(Callback<bool> closeCallback) = 0;
    virtual void ShowRewardedInterstitial(Callback<bool> closeCallback) = 0;
    virtual void ShowInterstitial(Callback<> closeCallback) = 0;
    virtual void ShowAppOpen(Callback<> closeCallback) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// In screen pixels.
    virtual Vec2 GetBannerSize() const = 0;

    /// The service keeps it equal to its own pause of that format.
    virtual bool AppOpen_IsPaused() const = 0;
    virtual void SetAppOpen_IsPaused(bool paused) = 0;

    virtual bool IsReadyForShow(AdsType type) const = 0;
    /// An ad of that format is on the screen.
    virtual bool IsExecutionNow(AdsType type) const = 0;
    virtual void Dispose() = 0;
};

/// The pair of app-open notices that most implementations declare; nothing raises them.
struct AppOpenNotices {
    Event<> AppOpen_OnBeforeShow;
    Event<> AppOpen_OnAfterClose;
};

/// The implementations, as the developer's panel sees them.
class IAdsDebugInfo {
public:
    virtual ~IAdsDebugInfo() = default;

    virtual std::vector<Ref<IAdsImplementation>> Implementations() const = 0;
    /// Those in use, the highest priority first.
    virtual std::vector<Ref<IAdsImplementation>> ImplementationsToTrack() const = 0;
};

} // namespace wenla
