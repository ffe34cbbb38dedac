/*
 * Runs the tutorial's step parts in small scenes written as YAML, and checks what each shows,
 * moves or presses and which step the tutorial stands at afterwards. The largest fixture chains a
 * button press, a list scroll and a press on a list row, and its tests walk that chain by raising
 * clicks on the fake buttons and letting frames pass. The other tests cover a counted window,
 * objects shown along with a sequence, and a picture loaded from a device file.
 */
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/device/settings_store.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/ui_image.h"
#include "shell/shell_test.h"
#include "story/engine/story_mod_controller.h"
#include "story/tutorial/tuto_part_activator.h"
#include "story/tutorial/tuto_part_popups.h"
#include "story/tutorial/tuto_part_press_button.h"
#include "story/tutorial/tuto_part_scroll.h"
#include "story/tutorial/tutor_brain.h"
#include "story/tutorial/tutor_windows.h"

namespace wenla {

namespace {

/// The first three steps of the wardrobe's tutorial, each of another kind.
class TutoPartsTest : public ShellTest {
protected:
    // The scene text is a format string, so literal braces are doubled; the two single pairs take
    // the real button's active state and the extra fields of the first step. The brain outlives a
    // scene, so it is reset before each load, or a second load within one test would begin with
    // the state of the first. Six rows of 100 in a scroller 300 high leave the list something to
    // scroll.
    void Load(std::string_view settings, bool realShown = true) {
        TutorBrain::inst().ResetTutorState();
        LoadObjects(Format(R"(
- name: Interface
  layer: UI
  Canvas: {{}}
  children:
    - {{name: Real, active: {}, at: [300, 200], UiRect: {{size: 100}}, UiImage: {{}}, Button: {{}}}}
    - {{name: Spot, at: [-300, -200], UiRect: {{size: 10}}}}
    - name: Scroller
      UiRect: {{size: [200, 300]}}
      UiClip: {{}}
      ScrollView: {{content: ./List, vertical: true}}
      children:
        - name: List
          UiRect: {{anchor: top-edge}}
          ColumnLayout: {{}}
          children:
            - {{name: Row, each: 6, UiRect: {{size: [200, 100]}}, UiImage: {{}}, Button: {{}}}}
    - {{name: FakeA, UiRect: {{size: 100}}, UiImage: {{}}, Button: {{}}}}
    - {{name: FakeB, UiRect: {{size: 100}}, UiImage: {{}}, Button: {{}}}}
- name: Press
  Animator: {{machine: {{states: {{Still: {{}}}}}}}}
  TutoPartPressButton: {{myName: PressArrowShowCanvas, myAnimator: ., fakeButton: FakeA, {}}}
- name: Scroll
  Animator: {{machine: {{states: {{Still: {{}}}}}}}}
  TutoPartScroll: {{myName: ScrollDown, myAnimator: ., scrollRect: Scroller, vertical: true, ItemPosOnRect: 0.5, waitTime: 0.5}}
- name: PressRow
  Animator: {{machine: {{states: {{Still: {{}}}}}}}}
  TutoPartPressButtonOnScroll: {{myName: PressGroupDresses, myAnimator: ., fakeButton: FakeB, panellItems: List, numberItem: 2, waitTime: 0}}
- {{name: Runner, TestTutorRunner: {{sequenceKey: DressUp}}}})",
                           realShown ? "true" : "false", settings));
        Step(3);
    }

    static std::string Current() { return TutorBrain::inst().GetEstimatedTutoPart(); }
    static Vec2 At(std::string_view name) { return Named(name).Position(); }
};

TEST_F(TutoPartsTest, TheFakeButtonLiesOnTheRealOneWhileItShows) {
    struct Case {
        const char* settings;
        bool realShown;
        const char* expectedAt;
        bool realTakesPresses;
    };
    // Real stands at (300, 200) and Spot at (-300, -200), so the position tells which one the fake
    // chose. An active original wins even when a fake position is set, and is disabled meanwhile.
    // With the original hidden or not given, the fake goes to Spot and Real stays enabled.
    for (const Case& test : {
             Case{"originalButton: Real", true, "Real", false},
             Case{"originalButton: Real, UseFakePosition: true, fakePos_android: Spot", true, "Real", false},
             Case{"originalButton: Real, UseFakePosition: true, fakePos_android: Spot", false, "Spot", true},
             Case{"UseFakePosition: true, fakePos_android: Spot", true, "Spot", true},
         }) {
        SCOPED_TRACE(test.settings);
        Load(test.settings, test.realShown);
        Step(3);
        EXPECT_EQ(At("FakeA"), At(test.expectedAt));
        EXPECT_EQ(On<Button>("Real").IsEnabled(), test.realTakesPresses);
    }
}

TEST_F(TutoPartsTest, APressedFakeMovesOnBeforeTheRealActionAndARowAfterIt) {
    Load("originalButton: Real");
    std::string stepWhenPressed;
    // The listener notes the step at the moment the real action runs. Here the tutorial has
    // already moved on to ScrollDown; for the row further down it is still at PressGroupDresses
    // and moves on only afterwards.
    On<Button>("Real").onClick.Add(Lasting(), [&] { stepWhenPressed = Current(); });
    On<Button>("FakeA").onClick.Raise();
    EXPECT_EQ(stepWhenPressed, "ScrollDown");
    EXPECT_TRUE(On<Button>("Real").IsEnabled());

    // A list that is already past the place ends the step right after its wait.
    On<ScrollView>("Scroller").SetNormalizedPosition({0, 0});
    // The step waits 0.5 seconds, so 0.6 is just enough for one that has nothing left to scroll.
    RunFor(0.6f);
    EXPECT_EQ(Current(), "PressGroupDresses");

    RunFor(0.2f);
    // Children count from zero, so numberItem 2 is the third row.
    SceneObject& row = Named("List").Child(2);
    EXPECT_EQ(At("FakeB"), row.Position());
    row.Get<Button>()->onClick.Add(Lasting(), [&] { stepWhenPressed = Current(); });
    On<Button>("FakeB").onClick.Raise();
    EXPECT_EQ(stepWhenPressed, "PressGroupDresses");
    EXPECT_EQ(Current(), "PressItem_Dress");
}

TEST_F(TutoPartsTest, AScrollStepGoesOnlyAsFarAsItsPlace) {
    Load("originalButton: Real");
    ScrollView& scroll = On<ScrollView>("Scroller");
    On<Button>("FakeA").onClick.Raise();
    // 1 is the top of the list and 0 its bottom. After the wait of 0.5 seconds, the way from 1 to
    // the mark at 0.5 takes 0.5 / 0.6, about 0.83 seconds, which fits in the 1.2 given below.
    scroll.SetNormalizedPosition({0, 1});
    RunFor(0.5f);
    EXPECT_EQ(Current(), "ScrollDown");
    RunFor(1.2f);
    EXPECT_EQ(Current(), "PressGroupDresses");
    EXPECT_LT(scroll.VerticalPosition(), 0.5f);
    // The step ends in the frame that passes the mark, so the list may rest slightly below 0.5,
    // but not further than a frame or so of scrolling.
    EXPECT_GT(scroll.VerticalPosition(), 0.45f);
}

// A little way along a long list would be over in a few frames.
TEST_F(TutoPartsTest, TheListScrollsDownAtSixTenthsASecondUntilItPassesItsMark) {
    Load("originalButton: Real");
    ScrollView& scroll = On<ScrollView>("Scroller");
    // The mark is changed before the press that starts the scroll step. From 1 to 0.7 takes 0.3 /
    // 0.6 = 0.5 seconds after the wait: at 0.4 the list is at 0.76 and still moving, and 0.2 later
    // it is past the mark.
    On<TutoPartScroll>("Scroll").ItemPosOnRect = 0.7f;
    On<Button>("FakeA").onClick.Raise();
    scroll.SetNormalizedPosition({0, 1});
    RunFor(0.5f + 0.4f);
    EXPECT_EQ(Current(), "ScrollDown");
    EXPECT_NEAR(scroll.VerticalPosition(), 1 - 0.6f * 0.4f, 0.02f);
    RunFor(0.2f);
    EXPECT_EQ(Current(), "PressGroupDresses");
}

class ShowOneTimeInCountTest : public ShellTest {};

TEST_F(ShowOneTimeInCountTest, TheWindowShowsOnlyOnTheVisitThatReachesTheCount) {
    struct Case {
        int stored;
        int storedAfter;
        bool shown;
    };
    // 0 and past the count leave the window as the scene has it: shown.
    for (const Case& test : {Case{0, 0, true}, Case{1, 2, true}, Case{2, 3, false}, Case{3, 3, true}}) {
        SCOPED_TRACE(test.stored);
        // The count is kept under the window's own name. It must be stored before the scene loads,
        // because the counter reads and raises it as the scene starts: a stored 1 becomes 2 and
        // Hint stays, a stored 2 becomes 3 and Hint is hidden.
        Device::Settings().SetInt("Hint", test.stored);
        LoadObjects(R"(
- {name: Hint}
- {name: Counter, TutoPartShowOneTimeInCount: {tutorWindow: Hint}})");
        EXPECT_EQ(Device::Settings().GetInt("Hint"), test.storedAfter);
        EXPECT_EQ(Named("Hint").IsActive(), test.shown);
    }
}

class TutoPartActivatorTest : public ShellTest {};

TEST_F(TutoPartActivatorTest, ShowsItsObjectsOnASecondStartAndHidesThemWhileTheTutorialWaits) {
    TutorBrain::inst().ResetTutorState();
    LoadObjects(R"(
- {name: Shield, active: false}
- {name: Other, active: false}
- name: Activator
  TutoPartActivator:
    tutoPartsList: [{Sequence: DressUp, objectsForSequence: [Shield]}, {Sequence: ModelShow, objectsForSequence: [Other]}]
- name: Press
  Animator: {machine: {states: {Still: {}}}}
  TutoDoScript: {myName: PressArrowShowCanvas, myAnimator: .}
- {name: First, TestTutorRunner: {sequenceKey: DressUp}}
- {name: Second, active: false, TestTutorRunner: {sequenceKey: DressUp}})");
    Step(3);
    EXPECT_EQ(TutorBrain::inst().GetEstimatedTutoPart(), "PressArrowShowCanvas");
    EXPECT_FALSE(Named("Shield").IsActive()) << "the first start leaves them as they are";

    // Waking the second runner starts DressUp again. Only the objects listed for that sequence
    // appear; Other belongs to ModelShow and stays hidden.
    Named("Second").SetActive(true);
    Step(2);
    EXPECT_TRUE(Named("Shield").IsActive());
    EXPECT_FALSE(Named("Other").IsActive());

    // The next step has no part here: the tutorial waits, and her taps are hers again.
    On<TutoDoScript>("Press").ScriptEnd();
    EXPECT_EQ(TutorBrain::inst().GetEstimatedTutoPart(), "ScrollDown");
    EXPECT_FALSE(Named("Shield").IsActive());
}

class TutorLoadDollImageTest : public ShellTest {};

TEST_F(TutorLoadDollImageTest, TheRivalsPictureShowsAtItsOwnSizeAndItsAbsenceChangesNothing) {
    constexpr const char* kScene = R"(
- {name: Picture, UiRect: {size: 100}, UiImage: {}}
- {name: Loader, TutorLoadDollImage: {parentImage: Picture}})";
    LoadObjects(kScene);
    EXPECT_FALSE(On<UiImage>("Picture").sprite);

    // The scene is loaded again after the file is written, so that a new loader looks for it. The
    // bitmap differs in size from the rect of 100, which shows that the sprite keeps the file's
    // own 300 by 200.
    Device::Files().Write("DollImage_1", EncodePng(Bitmap(300, 200)));
    LoadObjects(kScene);
    const Ref<Sprite> shown = On<UiImage>("Picture").sprite;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->PixelSize(), (Vec2{300, 200}));
}

} // namespace

} // namespace wenla
