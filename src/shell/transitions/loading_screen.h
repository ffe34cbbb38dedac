/// Changes scenes behind a cover, which stays until the new scene says that it is ready.
#pragma once

#include "engine/core/enums.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_cover.h"

namespace wenla {

class Animator;
class LoadingBackGround;

class LoadingScreen final : public Component, public SceneCover {
public:
    WENLA_NESTED_ENUM(ScreenStyle, Black, Clouds, NUM_OF)
    /// What may run before the load.
    WENLA_NESTED_ENUM(AddOption, noAdd, interstitial, interstitialSometimes)

    static constexpr float kDefaultCoverSeconds = 0.2f;
    /// As the `time` of `LoadResurces`: runs the work at once and leaves the cover up.
    static constexpr float kStayCovered = -1;

    static inline Ref<LoadingScreen> Instance;

    Ref<LoadingBackGround> screenBlackFade;
    Ref<LoadingBackGround> screenCloudsFade;
    /// Shown during a long load.
    Ref<SceneObject> loadIndicator;
    /// May be none; only an older way of showing the cover reads it.
    Ref<Animator> animatorChoosenScreen;
    Event<> onSceneReady;
    /// From `LoadNewScene` until the cover is gone. For others to read.
    bool inLoading = false;

    /// `name` is the scene's address. If it cannot be loaded, the cover lifts on the old scene.
    void LoadNewScene(const std::string& name, ScreenStyle screen = ScreenStyle::Black,
                      AddOption option = AddOption::noAdd, float screenAnimationTime = kDefaultCoverSeconds);
    /// Inside this call when no change of scene is under way.
    void WaitForLoadComplete(Callback<> onComplete);
    /// Holds the cover until `obj` has reported as often as it subscribed, or is destroyed. Outside a change
    /// of scene it does nothing. A report that leaves no holder lifts the cover, even before the scene is in.
    void SubscribeInitObj(const Object& obj);
    void UnsubscribeInitObj(const Object& obj);
    void FinishLoading();
    /// Covers some work that changes no scene.
    void LoadResurces(Callback<> after, float time = 0.5f, ScreenStyle screen = ScreenStyle::Black);

    void LoadBehindCover(const std::string& address) override { LoadNewScene(address); }
    bool IsCovering() const override;

    static void Describe(TypeTable<LoadingScreen>& type);

private:
    /// One call of `LoadNewScene`.
    struct Request {
        std::string scene;
        AddOption option = AddOption::noAdd;
        int number = 0;
    };

    void OnWake() override;
    void OnStart() override;

    void ChooseScreen(ScreenStyle screen);
    void PlayAnimChoosenScreen(float time);
    /// The older way of showing the chosen cover, which nothing uses any more.
    Routine ShowAnimationCurentTime(float time);
    Routine OfferInterstitial(Request request);
    Routine LoadScene(Request request);
    Routine LiftWhenReady(int request);
    Routine WatchLongLoad();
    Routine CallWhenIdle(Callback<> onComplete);
    Routine CoverWork(Callback<> work, float delay);
    bool IsHeld();
    void DeactivateAllScreens();

    Ref<LoadingBackGround> chosenBackGround_;
    std::vector<Ref<const Object>> initializingObjects_;
    TaskHandle loadCor_;
    TaskHandle loadIndicatorCor_;
    /// From the start of a scene's load until the covers are taken away; the long-load watch ends with it.
    bool loadingSceneData_ = false;
    /// One for each time that the covers were taken away.
    std::vector<TaskHandle> finishing_;
    int latestRequest_ = 0;
    /// How often the covers have been taken away.
    int lifts_ = 0;
};

} // namespace wenla
