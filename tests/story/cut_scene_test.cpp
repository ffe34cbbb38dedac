/*
 * Plays cut scenes by tap and by simulated time, and checks what is on screen after each move. A
 * request goes to the cut scene manager, frames are run to let slides and typing go on, and the
 * outcome is read from named objects in the world. The time run between taps is part of what is
 * checked: a tap after a long wait moves on, while an early one finishes what is under way. The
 * last test works on the dialog panel directly and plays no cut scene.
 */
#include "engine/localization/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_text.h"
#include "story/cutscenes/cut_scene_dialog_panel.h"
#include "story/cutscenes/cut_scene_follow_activation.h"
#include "story/story_test.h"

#include <gmock/gmock.h>

namespace wenla {

namespace {

class CutSceneTest : public StoryTest {
protected:
    void Begin(const std::string& name) {
        CutScenes().RunCutScene(name);
        RunFor(kAmple);
    }
    void TapAndWait() {
        Tap();
        RunFor(kAmple);
    }
    static std::string Line() { return On<UiText>("Line").Text(); }
    static bool IsShown(std::string_view name) { return Named(name).IsActiveInWorld(); }
};

TEST_F(CutSceneTest, EachTapFinishesWhatIsUnderWayBeforeItMovesOn) {
    CutScenes().RunCutScene("chat");
    // After 0.4 seconds Ann is still sliding in. The next tap ends the slide and opens the box,
    // the one after completes the typing, and only then does a tap move on to the next line.
    Tap();
    RunFor(0.4f);
    EXPECT_FALSE(IsShown("Dialog")) << "she is still sliding in";
    Tap();
    EXPECT_TRUE(IsShown("Dialog"));
    EXPECT_EQ(Named("Ann").LocalPosition(), Vec2());
    EXPECT_NE(Line(), "One.");
    Tap();
    EXPECT_EQ(Line(), "One.");
    TapAndWait();
    EXPECT_EQ(Line(), "Two.");

    Tap();
    EXPECT_EQ(Named("Ann").LocalPosition(), Vec2()) << "the same speaker stays";
    EXPECT_TRUE(Named("Ann").FindChild("Tear")->IsActive());
    Tap();
    TapAndWait();
    EXPECT_EQ(Line(), "Four.");
    EXPECT_FALSE(IsShown("Ann"));
    EXPECT_TRUE(IsShown("Bob") && IsShown("RightTail"));

    TapAndWait();
    EXPECT_FALSE(CutScenes().inCutScene);
    // Searching inactive objects as well proves that Bob is gone rather than just switched off.
    EXPECT_FALSE(World::FindNamed("Bob", Search::IncludeInactive));
}

TEST_F(CutSceneTest, AFollowingCanvasIsHiddenOnlyByItsSceneAndComesBackAfterEveryCutScene) {
    LoadObjects("[{name: Hud, Canvas: {}, CutSceneFollowActivation: {canvas: .}}]");
    const Canvas& canvas = On<Canvas>("Hud");
    Begin("chat");
    EXPECT_TRUE(canvas.IsEnabled());
    // Starting the scene left the canvas on, so it is hidden by hand here; the end of the cut
    // scene must bring it back.
    On<CutSceneFollowActivation>("Hud").HideObject();
    PageThrough();
    RunFor(kAmple);
    EXPECT_FALSE(CutScenes().inCutScene);
    EXPECT_TRUE(canvas.IsEnabled());
}

TEST_F(CutSceneTest, ASpeakerComesBackAfterANarration) {
    Begin("aside");
    Tap();
    EXPECT_TRUE(IsShown("Narration"));
    EXPECT_FALSE(IsShown("Plate"));
    // So quickly that she is still on her way out.
    Tap();
    TapAndWait();
    EXPECT_EQ(Line(), "Did you hear that?");
    EXPECT_TRUE(IsShown("Ann"));
    EXPECT_EQ(Named("Ann").LocalPosition(), Vec2());
}

TEST_F(CutSceneTest, LinesFollowTheLanguageUnlessContentFixesIt) {
    Begin("hello");
    EXPECT_EQ(Line(), "Hello there.");
    PageThrough();

    Localization::SetLanguage("es");
    Begin("hello");
    EXPECT_EQ(Line(), "Hola.");
    EXPECT_EQ(On<UiText>("Name").Text(), "Ana");
    PageThrough();

    // The language is still Spanish, so English text can come only from the panel's fixed code.
    On<CutSceneDialogPanel>("Dialog").locCode = "en";
    Begin("hello");
    EXPECT_EQ(Line(), "Hello there.");
}

TEST_F(CutSceneTest, RequestsQueueAndEachCallbackRunsOnceAsTheNextRunEnds) {
    std::string order;
    CutSceneManager::OnCutSceneFinished.Add(Lasting(), [&] { order += '.'; });
    CutScenes().RunCutScene("hello", [&] { order += 'a'; });
    CutScenes().RunCutScene("hello", [&] { order += 'b'; });
    EXPECT_FALSE(CutScenes().RunOtherPlaceCutScene());
    // One run ends here: the event adds its dot first, then both waiting callbacks run, giving
    // ".ab". The second request is still queued, and its end adds a dot but no letters.
    PageThrough();
    EXPECT_EQ(order, ".ab");
    EXPECT_FALSE(CutScenes().RunGoToRewardCutScene()) << "during the cool-down";

    RunFor(kAmple);
    PageThrough();
    EXPECT_EQ(order, ".ab.");
}

// The step that asked for it would wait for good.
TEST_F(CutSceneTest, AnUnknownCutScenePlaysNothingAndCompletesARequestThatWaits) {
    bool completed = false;
    CutScenes().RunCutScene("nothing", [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(log.TakeErrors("cutSceneNotFound"), 1);
    CutScenes().RunCutScene("nothing");
    EXPECT_FALSE(CutScenes().inCutScene);
    // The errors were taken above, so zero here means that a request with no callback logs
    // nothing.
    EXPECT_EQ(log.TakeErrors("cutSceneNotFound"), 0);
}

// Only what is typed is in the box, so its words find their lines as they come.
TEST_F(CutSceneTest, APageGrowsALetterAtATimeFromTheNextFrame) {
    CutScenes().RunCutScene("chat");
    Tap();
    RunFor(0.4f);
    Tap();
    ASSERT_TRUE(IsShown("Dialog"));
    // The box opens empty, and only changes are recorded, so frames that add no letter do not
    // matter. The limit of 60 frames keeps a stuck line from looping for good.
    std::vector<std::string> typed{Line()};
    for (int frame = 0; frame < 60 && typed.back() != "One."; ++frame) {
        Step();
        if (Line() != typed.back()) {
            typed.push_back(Line());
        }
    }
    EXPECT_THAT(typed, testing::ElementsAre("", "O", "On", "One", "One."));
}

TEST_F(CutSceneTest, ALongLineIsPagedBySentencesAndThenByWhatFits) {
    CutSceneDialogPanel& panel = On<CutSceneDialogPanel>("Dialog");
    PagedText& pager = On<PagedText>("Narration");
    const auto pagesOf = [&](const std::string& text) {
        panel.SetCharacter(nullptr);
        panel.SetText(text);
        std::vector<std::string> pages;
        for (int page = 0; page < pager.PageCount(); ++page) {
            pager.ShowPage(page);
            pages.push_back(pager.CurrentPage());
        }
        return Join(pages, "|");
    };
    EXPECT_EQ(pagesOf("Oh! Hi."), "Oh! Hi.");
    // An ellipsis before a small letter and the point in 1.50 do not end a sentence, and the
    // spaces between sentences are dropped.
    EXPECT_EQ(pagesOf("¿Qué?  Well... no. It costs 1.50! "), "¿Qué?|Well... no.|It costs 1.50!");
    EXPECT_EQ(pagesOf("Hi. Mmmmmmmmm mmmmmmmmm."), "Hi.|Mmmmmmmmm |mmmmmmmmm.");

    Named("Narration").Get<UiText>()->size = 5000;
    EXPECT_EQ(pagesOf("ñu"), "ñ|u") << "a box that fits nothing takes a character at a time";
}

} // namespace

} // namespace wenla
