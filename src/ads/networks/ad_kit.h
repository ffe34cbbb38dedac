/// What the adapters need of an ad network's kit. The game ships with none, so every load fails.
#pragma once

#include "ads/ad_service_config.h"
#include "ads/ads_type.h"
#include "engine/core/geometry.h"
#include "engine/core/lists.h"

#include <functional>

namespace wenla {

WENLA_ENUM(AdNetwork, Admob, Kidoz, EngineAds)

struct AdEvent {
    WENLA_NESTED_ENUM(Kind, Loaded, LoadFailed, NoOffers, Opened, FailedToOpen, RewardStarted, Rewarded,
                      Closed, Paid, BannerShown, BannerHidden, Foreground, Background)

    Kind kind = Kind::Loaded;
    std::string message = {};
    /// With `Closed`: it was watched to its end.
    bool completed = false;
    /// The name of what went wrong, for a kit that has names for it.
    std::string errorName = {};
};

struct AdKitSettings {
    std::string appId = {};
    std::string token = {};
    bool testMode = false;
    bool underAgeOfConsent = false;
    std::vector<std::string> testDevices = {};
};

/// What a kit says once it has tried to start: its error, or else its own words.
struct AdKitAnswer {
    std::optional<std::string> error = {};
    /// The name of the error, for a kit that has names for it.
    std::string errorName = {};
    std::string text = {};
};

struct AdRequest {
    std::string unit = {};
    OrderedMap<std::string, std::string> extras = {};
    BannerPos position = BannerPos::TOP_CENTER;
};

/// It holds one ad of each format. Its events may come on any thread, and so may AdMob's answer to its start;
/// the other networks answer on the game's thread, where their adapters take the answer as it comes.
class IAdKit {
public:
    virtual ~IAdKit() = default;

    virtual std::string Version() const = 0;
    virtual void Start(const AdKitSettings& settings, std::function<void(AdKitAnswer)> answer) = 0;
    virtual bool IsStarted() const = 0;

    /// Replaces the format's listener; an empty one stops listening.
    virtual void Listen(AdsType type, std::function<void(AdEvent)> listener) = 0;
    virtual void Load(AdsType type, const AdRequest& request) = 0;
    virtual bool CanShow(AdsType type) const = 0;
    virtual void Show(AdsType type) = 0;
    virtual void Destroy(AdsType type) = 0;
    virtual void HideBanner() = 0;
    /// In pixels.
    virtual Vec2 BannerSize() const = 0;
    /// `onClosed` runs when the overlay is closed.
    virtual void OpenInspector(std::function<void()> onClosed) = 0;
};

/// Bound in the container by whoever has real kits.
class IAdKits {
public:
    virtual ~IAdKits() = default;
    virtual IAdKit& Of(AdNetwork network) = 0;

    static IAdKit& Current(AdNetwork network);
};

} // namespace wenla
