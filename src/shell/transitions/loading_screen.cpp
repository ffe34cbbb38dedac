#include "shell/transitions/loading_screen.h"

#include "ads/i_ads_service.h"
#include "engine/animation/animator.h"
#include "engine/content/catalogue.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/container.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "shell/content/download_manager.h"
#include "shell/transitions/loading_back_ground.h"
#include "shell/util/singleton.h"

#include <memory>
#include <stdexcept>

namespace wenla {

using AddressableLoading::DownloadManager;

namespace {

constexpr float kPauseBeforeLoad = 0.55f;
constexpr float kLongLoadSeconds = 2.8f;
constexpr float kUncoverSeconds = 1;

} // namespace

void LoadingScreen::Describe(TypeTable<LoadingScreen>& type) {
    type.Required("screenBlackFade", &LoadingScreen::screenBlackFade)
        .Required("screenCloudsFade", &LoadingScreen::screenCloudsFade)
        .Required("loadIndicator", &LoadingScreen::loadIndicator)
        .Field("animatorChoosenScreen", &LoadingScreen::animatorChoosenScreen)
        .Field("onSceneReady", &LoadingScreen::onSceneReady)
        .State("inLoading", &LoadingScreen::inLoading)
        .State("loadingSceneData", &LoadingScreen::loadingSceneData_);
}

void LoadingScreen::OnWake() {
    if (ClaimPersistentSingleton(Instance, *this)) {
        chosenBackGround_ = screenBlackFade;
    }
}

void LoadingScreen::OnStart() {
    DeactivateAllScreens();
}

void LoadingScreen::LoadNewScene(const std::string& name, ScreenStyle screen, AddOption option,
                                 float screenAnimationTime) {
    inLoading = true;
    // The finish of a change that was still uncovering would say that this one is over before it has begun,
    // so that its scene could neither be held nor waited for.
    for (TaskHandle& finishing : finishing_) {
        finishing.Stop();
    }
    finishing_.clear();
    ChooseScreen(screen);
    PlayAnimChoosenScreen(screenAnimationTime);

    loadCor_.Stop();
    const Callback<> goOn{*this, [this, request = Request{name, option, ++latestRequest_}] {
                              StartRoutine(OfferInterstitial(request));
                          }};
    if (screenAnimationTime < 0) {
        goOn();
    } else {
        loadCor_ = CallAfter(screenAnimationTime, goOn);
    }
}

void LoadingScreen::ChooseScreen(ScreenStyle screen) {
    if (screen == ScreenStyle::Black) {
        chosenBackGround_ = screenBlackFade;
    } else if (screen == ScreenStyle::Clouds) {
        chosenBackGround_ = screenCloudsFade;
    }
}

void LoadingScreen::PlayAnimChoosenScreen(float time) {
    chosenBackGround_->Show(time < 0 ? kDefaultCoverSeconds : time);
}

Routine LoadingScreen::ShowAnimationCurentTime(float time) {
    if (!animatorChoosenScreen) {
        PlayAnimChoosenScreen(time);
    }
    co_return;
}

Routine LoadingScreen::OfferInterstitial(Request request) {
    co_await While([this] { return chosenBackGround_->InAnimation(); });
    const Ref<IAdsService> adsService = Container::Project().TryResolve<IAdsService>();
    Log::Info("Ads service = {0}", adsService ? adsService.GetObject()->Label() : "");
    const Callback<> load{*this, [this, request] { StartRoutine(LoadScene(request)); }};
    switch (request.option) {
    case AddOption::noAdd:
        load();
        break;
    case AddOption::interstitial:
    case AddOption::interstitialSometimes:
        adsService ? adsService->ShowInterstitial(load) : load();
        break;
    default:
        throw std::out_of_range(Format("option is out of range: {}", request.option));
    }
}

Routine LoadingScreen::LoadScene(Request request) {
    loadingSceneData_ = true;
    if (DownloadManager::Instance) {
        DownloadManager::Instance->needToUnloadResoures = true;
    }
    co_await Seconds(kPauseBeforeLoad);
    // One that was overtaken past its timer loads all the same; scenes arrive in the order asked for, so the
    // latest request's scene is the one that stays.
    Log::Info("Loading scene: {}", request.scene);
    loadIndicatorCor_.Stop();
    loadIndicatorCor_ = StartRoutine(WatchLongLoad());

    const SceneLoad load = Catalogue::LoadScene(request.scene);
    co_await load;
    if (load.Succeeded()) {
        Log::Info("Scene {} loaded successfully", World::SceneName());
    } else {
        Log::Error("Scene {} loading failed with error: {}", request.scene, load.Error());
    }
    co_await LiftWhenReady(request.number);
}

Routine LoadingScreen::LiftWhenReady(int request) {
    // Time for the new scene's objects to start and to subscribe.
    co_await NextFrame();
    co_await NextFrame();
    if (!IsHeld()) {
        DeactivateAllScreens();
        co_return;
    }
    // The last holder's report lifts the covers. One that is destroyed before it reports, as a scene that a
    // later change replaces, would hold them for good: that is noticed here, for the latest change.
    const int lifts = lifts_;
    co_await Until([&] { return lifts_ != lifts || request != latestRequest_ || !IsHeld(); });
    if (lifts_ == lifts && request == latestRequest_) {
        DeactivateAllScreens();
    }
}

Routine LoadingScreen::WatchLongLoad() {
    const double start = Time::Real();
    while (loadingSceneData_) {
        if (Time::Real() - start > kLongLoadSeconds) {
            Log::Info("LoadingScreen Showing indicator");
            loadIndicator->SetActive(true);
            co_return;
        }
        co_await NextFrame();
    }
}

void LoadingScreen::SubscribeInitObj(const Object& obj) {
    if (inLoading) {
        initializingObjects_.emplace_back(obj);
    }
}

void LoadingScreen::UnsubscribeInitObj(const Object& obj) {
    // A report that comes after the change has finished still counts, or the holder would hold the next
    // change's cover for good.
    RemoveFirst(initializingObjects_, &obj);
    if (inLoading && !IsHeld()) {
        DeactivateAllScreens();
    }
}

bool LoadingScreen::IsHeld() {
    std::erase_if(initializingObjects_, [](const Ref<const Object>& holder) { return !holder; });
    return !initializingObjects_.empty();
}

void LoadingScreen::DeactivateAllScreens() {
    screenBlackFade->Hide(kUncoverSeconds);
    screenCloudsFade->Hide(kUncoverSeconds);
    loadingSceneData_ = false;
    loadIndicatorCor_.Stop();
    loadIndicator->SetActive(false);
    ++lifts_;
    // Each time: a holder that reports before the new scene has settled lifts them twice, and so finishes
    // twice.
    std::erase_if(finishing_, [](const TaskHandle& finishing) { return !finishing.IsRunning(); });
    finishing_.push_back(CallAfter(kUncoverSeconds, {*this, &LoadingScreen::FinishLoading}));
}

void LoadingScreen::FinishLoading() {
    inLoading = false;
    onSceneReady.Raise();
}

bool LoadingScreen::IsCovering() const {
    return inLoading || screenBlackFade->Owner().IsActive() || screenCloudsFade->Owner().IsActive();
}

void LoadingScreen::WaitForLoadComplete(Callback<> onComplete) {
    StartRoutine(CallWhenIdle(std::move(onComplete)));
}

Routine LoadingScreen::CallWhenIdle(Callback<> onComplete) {
    co_await While([this] { return inLoading; });
    onComplete();
}

void LoadingScreen::LoadResurces(Callback<> after, float time, ScreenStyle screen) {
    ChooseScreen(screen);
    PlayAnimChoosenScreen(time);
    if (loadCor_.IsRunning()) {
        return;
    }
    if (time == kStayCovered) {
        after();
    } else {
        loadCor_ = StartRoutine(CoverWork(std::move(after), time));
    }
}

Routine LoadingScreen::CoverWork(Callback<> work, float delay) {
    co_await Seconds(delay);
    work();
    co_await NextFrame();
    DeactivateAllScreens();
}

} // namespace wenla
