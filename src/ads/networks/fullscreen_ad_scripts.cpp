/*
 * Takes a full-screen advertisement from loading to the caller's answer. Loaded makes it ready,
 * Show stores the callback and calls the kit, and the close or a failure to open leads to Finish,
 * which answers and asks for the next one. The networks differ in how the reward is learnt, so
 * OnClosed settles that before it finishes. The app-open script adds the game's return to the
 * foreground, on which it asks to be shown.
 */
#include "ads/networks/fullscreen_ad_scripts.h"

#include "engine/core/clock.h"
#include "frame/config/app_config.h"

namespace wenla {

namespace {

using Kind = AdEvent::Kind;

/// Some kits report the reward just after the close.
constexpr double kLateRewardSeconds = 0.25;

} // namespace

bool FullscreenAdScript::IsReadyToShow() const {
    // A kit with ad objects must also agree, as its isLoaded_ stays true after a show; for the
    // others the flag alone decides.
    return isLoaded_ && (!HasAdObjects() || Kit().CanShow(adsType));
}

void FullscreenAdScript::LoadAd() {
    if (!isLoaded_) {
        NetworkAdScript::LoadAd();
    }
}

void FullscreenAdScript::Show(Callback<bool> onClose) {
    if (!IsReadyToShow()) {
        return;
    }
    ScriptLog("Show");
    // An ad object is held until it is destroyed, and says itself whether it can still be shown.
    isLoaded_ = HasAdObjects();
    // Reward and callback are set before the kit is called, so that an event raised during that
    // call finds them in place.
    isPlayerEarnReward_ = false;
    onClose_ = std::move(onClose);
    Kit().Show(adsType);
}

void FullscreenAdScript::OnEvent(const AdEvent& event) {
    switch (event.kind) {
    case Kind::Loaded:
        ScriptLog("OnLoaded");
        isLoaded_ = true;
        break;
    case Kind::LoadFailed:
        ScriptLog(Format("OnLoadFail: '{}'", Reason(event)));
        RequestNewAdAfter(true);
        break;
    case Kind::NoOffers:
        ScriptLog(Format("OnNoOffers: '{}'", event.message));
        break;
    case Kind::Opened:
        ScriptLog("OnOpened");
        isShowing_ = true;
        break;
    case Kind::RewardStarted:
        ScriptLog("OnRewardedStarted");
        break;
    case Kind::Rewarded:
        ScriptLog(network_ == AdNetwork::Kidoz ? "OnRewardedDone" : "OnEarnedReward ");
        // Nothing is paid yet: the close reads this flag, and so does a wait that is already
        // running.
        isPlayerEarnReward_ = true;
        break;
    case Kind::FailedToOpen:
        OnFailedToOpen(Reason(event));
        break;
    case Kind::Closed:
        OnClosed(event.completed);
        break;
    default:
        break;
    }
}

void FullscreenAdScript::OnFailedToOpen(const std::string& reason) {
    ScriptLog(Format(
        reward_ == Reward::ByEventThatMayComeLate ? "OnFailedToOpen: {}" : "OnFailedToOpen: '{}'", reason));
    isPlayerEarnReward_ = false;
    Finish(true);
}

void FullscreenAdScript::OnClosed(bool completed) {
    if (reward_ == Reward::ByEventThatMayComeLate) {
        ScriptLog(Format("OnClosed: {}", isPlayerEarnReward_ ? "gained" : "No reward! WAIT!"));
        // A second close must not leave two waits running.
        rewardWait_.Stop();
        if (isPlayerEarnReward_) {
            HandleOnClose();
        } else {
            rewardWait_ = StartCoroutine(CorWaitEarnReward());
        }
        return;
    }
    if (reward_ == Reward::ByCompletion) {
        // Here the close itself decides, whatever a reward event said before.
        isPlayerEarnReward_ = completed;
    }
    ScriptLog(reward_ == Reward::None ? "OnClosed" : Format("OnClosed: gain={0}", isPlayerEarnReward_));
    Finish(false);
}

Routine FullscreenAdScript::CorWaitEarnReward() {
    const double start = Time::Real();
    // If the close comes at 10.00 s and the reward at 10.10 s, the answer is true at about 10.10
    // s; with no reward it is false at about 10.25 s.
    co_await Until(
        [this, start] { return isPlayerEarnReward_ || Time::Real() - start >= kLateRewardSeconds; });
    ScriptLog(Format("Spend time: {0}", Time::Real() - start));
    HandleOnClose();
}

void FullscreenAdScript::HandleOnClose() {
    ScriptLog(Format("HandleOnClose: gain={0}", isPlayerEarnReward_));
    Finish(false);
}

// Called back once: the kits may report one close twice, and each answer would pay again.
void FullscreenAdScript::Finish(bool error) {
    isShowing_ = false;
    // The member is emptied before the call, so a callback that shows another advertisement can
    // store its own without losing it.
    std::exchange(onClose_, {})(isPlayerEarnReward_);
    RequestNewAdAfter(error);
}

void AdmobAppOpen::Init(Component& host, IMainThreadExecutor& executor, const AppConfig& config) {
    if (config.ForTargetStore().Admob_useAppOpen) {
        FullscreenAdScript::Init(host, executor, config);
    }
}

void AdmobAppOpen::Dispose() {
    if (Settings().Admob_useAppOpen) {
        // This ends all events of the format, those of loading and closing included.
        Kit().Listen(adsType, {});
    }
}

void AdmobAppOpen::OnEvent(const AdEvent& event) {
    if (event.kind == Kind::Background) {
        ScriptLog(Format("App State is '{0}' - no actions", event.kind));
    } else if (event.kind != Kind::Foreground) {
        FullscreenAdScript::OnEvent(event);
    } else if (IsPaused) {
        ScriptLog(Format("App State is '{0}' - PAUSED!", event.kind));
    } else if (IsReadyToShow()) {
        ScriptLog(Format("App State is '{0}' - SHOW!", event.kind));
        // This only raises OnAppOpenRequest; whoever listens has to call Show.
        RequestShow();
    } else {
        ScriptLog(Format("App State is '{0}' - NOT LOADED!", event.kind));
    }
}

} // namespace wenla
