/*
 * Changes scenes through LoadingScreen and checks when its covers lift. The fixture builds two
 * small scenes and the covers; a test calls LoadNewScene, steps until the scene is current and may
 * hold the cover with SubscribeInitObj until the matching UnsubscribeInitObj. Other tests let
 * changes overlap or fail, and one drives a LoadingBackGround directly to overlap its fades.
 */
#include "shell/shell_test.h"
#include "shell/transitions/loading_back_ground.h"
#include "shell/transitions/loading_screen.h"

namespace wenla {

namespace {

using Style = LoadingScreen::ScreenStyle;

/// Longer than any change of scene that nothing holds up.
constexpr float kAmple = 4;

class LoadingScreenTest : public ShellTest {
protected:
    LoadingScreenTest() {
        store.AddYaml("park.scene.yaml", "{address: Park, objects: [{name: Swing}]}");
        store.AddYaml("beach.scene.yaml", "{address: Beach, objects: [{name: Shell}]}");
        LoadObjects(R"(
- name: Covers
  Canvas: {}
  LoadingScreen: {screenBlackFade: Black, screenCloudsFade: Clouds, loadIndicator: Indicator}
  children:
    - {name: Black, active: false, UiImage: {}, LoadingBackGround: {}}
    - name: Clouds
      active: false
      UiImage: {}
      SkyBack: {animator: .}
      Animator: {machine: {parameters: {Shown: false}, states: {Still: {}}}}
    - {name: Indicator, active: false})");
        // Time passes before the counter is attached, so timesReady starts with the changes a test
        // asks for.
        RunFor(kAmple);
        Screen().onSceneReady.Add(Screen(), [this] { ++timesReady; });
    }

    static LoadingScreen& Screen() { return *LoadingScreen::Instance; }
    // Gives up after 600 frames, 10 s at 60 a second. A failed ASSERT_EQ leaves only this helper,
    // not the test that called it.
    void RunUntilIn(std::string_view scene) {
        for (int frame = 0; frame < 600 && World::SceneName() != scene; ++frame) {
            Step();
        }
        ASSERT_EQ(World::SceneName(), scene);
    }

    int timesReady = 0;
};

TEST_F(LoadingScreenTest, TheCoverWaitsForEveryReportOfEveryHolder) {
    Screen().LoadNewScene("Park", Style::Clouds);
    bool completed = false;
    Screen().WaitForLoadComplete([&] { completed = true; });
    RunUntilIn("Park");
    SceneObject& swing = Named("Swing");
    // Holds are counted per holder, so two subscriptions need two reports. Stranger holds nothing,
    // and its report must not be taken off Swing's count: one hold remains and the cover stays up.
    Screen().SubscribeInitObj(swing);
    Screen().SubscribeInitObj(swing);

    Screen().UnsubscribeInitObj(swing);
    Screen().UnsubscribeInitObj(Lasting("Stranger"));
    RunFor(kAmple);
    EXPECT_TRUE(Named("Clouds").IsActive());
    EXPECT_TRUE(Named("Indicator").IsActive());
    EXPECT_FALSE(completed);

    Screen().UnsubscribeInitObj(swing);
    RunFor(1.1f);
    EXPECT_FALSE(Screen().IsCovering());
    EXPECT_FALSE(Named("Indicator").IsActive());
    EXPECT_TRUE(completed);
    EXPECT_EQ(timesReady, 1);
}

TEST_F(LoadingScreenTest, AHolderThatIsDestroyedLetsGo) {
    Screen().LoadNewScene("Park");
    RunUntilIn("Park");
    Screen().SubscribeInitObj(Named("Swing"));
    RunFor(1);
    // Destroyed without having reported; its hold must go with it, or the cover would stay.
    Named("Swing").Destroy();
    RunFor(kAmple);
    EXPECT_FALSE(Screen().IsCovering());
}

TEST_F(LoadingScreenTest, AHolderThatReportsLateDoesNotBlockTheNextChange) {
    SceneObject& late = Lasting();
    Screen().LoadNewScene("Park");
    RunUntilIn("Park");
    RunFor(0.5f); // The cover is already going.
    Screen().SubscribeInitObj(late);
    RunFor(kAmple);
    Screen().UnsubscribeInitObj(late);

    Screen().LoadNewScene("Beach");
    RunFor(kAmple);
    EXPECT_EQ(World::SceneName(), "Beach");
    EXPECT_FALSE(Screen().IsCovering());
}

TEST_F(LoadingScreenTest, AChangeOvertakenAfterItsTimerStillLoadsItsSceneAndTheLatestStays) {
    Screen().LoadNewScene("Park");
    // 0.5 s is past the timer, so Park's load has begun and still completes. The 0.1 s used
    // further down is within it and the load is dropped, which is why two later requests for Park
    // leave "Loading scene: Park" at 1.
    RunFor(0.5f);
    Screen().LoadNewScene("Beach");
    RunFor(kAmple);
    EXPECT_EQ(log.Count("Scene Park loaded successfully"), 1);
    EXPECT_EQ(World::SceneName(), "Beach");
    EXPECT_FALSE(Screen().IsCovering());

    // Within its timer, it never loads.
    Screen().LoadNewScene("Park");
    RunFor(0.1f);
    Screen().LoadNewScene("Beach");
    RunFor(kAmple);
    EXPECT_EQ(log.Count("Loading scene: Park"), 1);
}

TEST_F(LoadingScreenTest, AChangeBegunWhileAnotherUncoversIsLoadingUntilItsOwnSceneIsReady) {
    Screen().LoadNewScene("Park");
    RunUntilIn("Park");
    RunFor(0.5f);
    Screen().LoadNewScene("Beach");
    RunUntilIn("Beach");
    // The end of Park's uncovering must not clear inLoading, which now stands for the change to
    // Beach.
    EXPECT_TRUE(Screen().inLoading);
    Screen().SubscribeInitObj(Named("Shell"));
    RunFor(kAmple);
    EXPECT_TRUE(Screen().inLoading) << "held by the new scene";
    Screen().UnsubscribeInitObj(Named("Shell"));
    RunFor(1.1f);
    EXPECT_FALSE(Screen().IsCovering());
}

TEST_F(LoadingScreenTest, AFadeShownWhileItFadesOutIsPutAwayWhenThatFadeEndsButCloudsStay) {
    for (const auto& [style, stays] : {std::pair{Style::Black, false}, std::pair{Style::Clouds, true}}) {
        // The enumerator's name is also the object's name, so the covers in the fixture must be
        // called Black and Clouds.
        SCOPED_TRACE(EnumName(style));
        const Ref<LoadingBackGround> cover = Named(EnumName(style)).Get<LoadingBackGround>();
        cover->Show(0.2f);
        RunFor(0.8f);
        // Counted from this Hide(1), Show cuts in at 0.5 s and the cover is still active at 0.8 s.
        // By 1.1 s the fade-out's full second is over, and its end switches Black off although it
        // was shown again; Clouds stays.
        cover->Hide(1);
        RunFor(0.5f);
        cover->Show(0.2f);
        RunFor(0.3f);
        EXPECT_TRUE(cover->Owner().IsActive());
        RunFor(0.3f);
        EXPECT_EQ(cover->Owner().IsActive(), stays);
        RunFor(0.2f);
        EXPECT_FALSE(cover->InAnimation());
        cover->Hide(1);
        RunFor(kAmple);
    }
}

TEST_F(LoadingScreenTest, AHolderThatReportsBeforeTheSceneHasSettledLiftsTheCoversTwice) {
    Screen().LoadNewScene("Park");
    RunUntilIn("Park");
    Screen().SubscribeInitObj(Named("Swing"));
    // The last hold goes before the scene has settled, which raises onSceneReady once; the
    // settling raises it again. A listener must cope with two calls for one change.
    Screen().UnsubscribeInitObj(Named("Swing"));
    RunFor(kAmple);
    EXPECT_EQ(timesReady, 2);
    EXPECT_FALSE(Screen().inLoading);
}

TEST_F(LoadingScreenTest, ASceneThatCannotBeLoadedIsReportedAndTheCoverLifts) {
    // No scene in the store has this address. The failure must still end the change, or the cover
    // would stay up.
    Screen().LoadNewScene("Atlantis");
    RunFor(kAmple);
    EXPECT_EQ(log.TakeErrors("Scene Atlantis loading failed with error: "), 1);
    EXPECT_FALSE(Screen().IsCovering());
}

} // namespace

} // namespace wenla
