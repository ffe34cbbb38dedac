/*
 * Keeps one banner per script and tracks whether it is loaded and whether it should be on screen.
 * The kit's events set isLoaded_, which Show requires; Show and Hide then flip isShowingNominaly_,
 * on which the reported size depends. The rest works out how much room a banner takes, from the
 * screen's density and diagonal, and rejects positions that a network lacks.
 */
#include "ads/networks/banner_ad_scripts.h"

#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/input/screen.h"

namespace wenla {

namespace {

using Kind = AdEvent::Kind;

/// Banner heights are given in pixels at this density.
constexpr float kBaseDpi = 160;
constexpr float kPhoneHeight = 50;
constexpr float kTabletHeight = 90;
constexpr float kLargestPhoneInches = 6.5f;
/// Keeps the game's buttons from touching the banner.
constexpr float kMarginPixels = 25;

// A density that is missing, unreadable, zero or negative becomes 160, so dividing by it is always
// possible and the scale is then 1.
float Dpi() {
    const double reported = ParseNumber(Device::Facts().Other("dpi")).value_or(0);
    return reported > 0 ? static_cast<float>(reported) : kBaseDpi;
}

BannerPos Supported(BannerPos position, bool hasCentre, std::string_view complaint) {
    // This relies on the order of the enum: whatever lies between TOP_LEFT and BOTTOM_RIGHT passes
    // as an edge.
    const bool isOnEdge = position >= BannerPos::TOP_LEFT && position <= BannerPos::BOTTOM_RIGHT;
    if (!isOnEdge && !(hasCentre && position == BannerPos::CENTER_CENTER)) {
        throw std::invalid_argument(Format(complaint, position));
    }
    return position;
}

} // namespace

void BannerAdScript::Show() {
    if (!isLoaded_ || isShowingNominaly_) {
        // Both values must be true for a show, so the false one in the log is the reason.
        ScriptLog(Format("Can't Show: {0}, {1}", isLoaded_, !isShowingNominaly_));
        return;
    }
    ScriptLog("Show");
    Kit().Show(adsType);
    isShowingNominaly_ = true;
}

void BannerAdScript::Hide() {
    if (!isShowingNominaly_) {
        ScriptLog(Format("Can't Hide: {0}", isShowingNominaly_));
        return;
    }
    ScriptLog("Hide");
    Kit().HideBanner();
    isShowingNominaly_ = false;
}

void BannerAdScript::DestroyAd() {
    NetworkAdScript::DestroyAd();
    // The base runs first, since this reads the isLoaded_ it leaves behind: a banner that is no
    // longer loaded cannot count as showing.
    isShowingNominaly_ = isShowingNominaly_ && isLoaded_;
}

void BannerAdScript::OnEvent(const AdEvent& event) {
    // A loaded view refreshes by itself, and what it then reports of loading is its own affair.
    if (HasAdObjects() && isLoaded_ && (event.kind == Kind::Loaded || event.kind == Kind::LoadFailed)) {
        return;
    }
    switch (event.kind) {
    case Kind::Loaded:
        ScriptLog(HasAdObjects() ? "OnLoaded - try hide automaticaly" : "OnLoaded");
        if (HasAdObjects()) {
            // It calls the kit directly, because Hide would refuse while isShowingNominaly_ is
            // still false.
            Kit().HideBanner();
        }
        isLoaded_ = true;
        return;
    case Kind::LoadFailed:
        ScriptLog(Format("OnLoadFailed: '{}'", event.message));
        // An EngineAds banner that fails to load is not asked for again here.
        if (network_ != AdNetwork::EngineAds) {
            RequestNewAdAfter(true);
        }
        return;
    case Kind::NoOffers:
        return ScriptLog(Format("OnNoOffers: '{}'", event.message));
    case Kind::FailedToOpen:
        return ScriptLog(Format("OnShowFail: '{}'", event.message));
    case Kind::Opened:
        return ScriptLog("OnOpened");
    case Kind::Closed:
        return ScriptLog(network_ == AdNetwork::Kidoz ? "OnClose" : "OnClosed");
    case Kind::Paid:
        return ScriptLog("OnAdPaid");
    case Kind::BannerShown:
        return ScriptLog("real SHOWNED");
    case Kind::BannerHidden:
        return ScriptLog("real HIDDEN");
    default:
        return;
    }
}

float BannerAdScript::DeviceDiagonalSizeInInches() {
    return Screen::Size().Length() / Dpi();
}

void BannerAdScript::Init(Component& host, IMainThreadExecutor& executor, const AppConfig& config) {
    deviceDiagonalInInches_ = DeviceDiagonalSizeInInches();
    NetworkAdScript::Init(host, executor, config);
}

Vec2 BannerAdScript::ShownSize() const {
    // A screen of 1200 by 1600 pixels at 320 dpi measures 2000 / 320 = 6.25 inches, so it is a
    // phone, and its banner is 320 / 160 * 50 = 100 pixels high. The diagonal is the one taken in
    // Init, while width and density are read at each call.
    const float height = deviceDiagonalInInches_ > kLargestPhoneInches ? kTabletHeight : kPhoneHeight;
    return {Screen::Size().x, Dpi() / kBaseDpi * height};
}

Vec2 AdmobBanner::ShownSize() const {
    return Kit().BannerSize() + Vec2{0, kMarginPixels};
}

void AdmobBanner::Dispose() {
    // Hide would only log a refusal for a banner that is not showing.
    if (IsExecutingNow()) {
        Hide();
    }
}

BannerPos AdmobBanner::ConvertBannerPos_Zuno2Admob(BannerPos position) {
    return Supported(position, true,
                     "Strange use of '{0}' (Can't convert 'Zuno' BannerPos into 'Admob' AdPosition)");
}

// The position comes back unchanged; the call only checks it. Kidoz alone has no centre.
BannerPos KidozBanner::ConvertBannerPos_Zuno2Kidoz(BannerPos position) {
    return Supported(position, false,
                     "Strange use of '{0}' (Can't convert 'Zuno' BannerPos into 'Kidoz' BANNER_POSITION)");
}

BannerPos EngineAdsBanner::ConvertBannerPos_Zuno2EngineAds(BannerPos position) {
    return Supported(position, true,
                     "Strange use of '{0}' (Can't convert 'Zuno' BannerPos into 'EngineAds' BannerPosition)");
}

} // namespace wenla
