/*
 * Follows one two-step tutorial through the brain, from its start to its finish or to a skip. The
 * scene has a part for both steps, but the second one is inactive, so ending the first leaves the
 * tutorial waiting until a test activates it. Each part's Hint child shows whether its step is on,
 * and a listener counts how often the story hears of the end.
 */
#include "shell/shell_test.h"
#include "story/engine/story_mod_controller.h"
#include "story/tutorial/skip_tutor_button.h"
#include "story/tutorial/tuto_part.h"
#include "story/tutorial/tutor_brain.h"

namespace wenla {

namespace {

class TutorBrainTest : public ShellTest {
protected:
    TutorBrainTest() {
        LoadObjects(R"(
- {name: Skip, SkipTutorButton: {}}
- name: $step
  each: [{step: RewardAchievementsButton, there: true}, {step: RewardAchievementsButtonPopUp, there: false}]
  active: $there
  Animator: {machine: {states: {Still: {}}}}
  TutoDoScript: {myName: $step, myAnimator: ., myObjects: [./Hint]}
  children: [{name: Hint, active: false}]
- {name: Runner, TestTutorRunner: {sequenceKey: RewardAchievementButton}})");
        StoryModController::OnTutorFinished.Add(Lasting(), [this] { ++timesFinished; });
        Step(2);
    }

    static TutoDoScript& First() { return On<TutoDoScript>("RewardAchievementsButton"); }
    static TutoDoScript& Second() { return On<TutoDoScript>("RewardAchievementsButtonPopUp"); }
    // Hint is the sole entry of myObjects, so its active state stands for the whole step.
    static bool ShowsHint(const TutoPart& part) { return part.myObjects.at(0)->IsActive(); }

    int timesFinished = 0;
};

TEST_F(TutorBrainTest, WaitsForAMissingPartAndFinishesOnce) {
    EXPECT_TRUE(ShowsHint(First()));
    First().ScriptEnd();
    EXPECT_FALSE(ShowsHint(First()));
    EXPECT_TRUE(TutorBrain::inst().tutorPause);

    Second().Owner().SetActive(true);
    // The brain picks up the newly active part during the next frame, not within SetActive.
    Step();
    EXPECT_TRUE(ShowsHint(Second()));
    EXPECT_EQ(timesFinished, 0);
    Second().ScriptEnd();
    EXPECT_EQ(timesFinished, 1);
    EXPECT_FALSE(TutorBrain::inst().TutorIsStarted());
}

TEST_F(TutorBrainTest, SkippingClearsTheScreenAndTellsTheStory) {
    On<SkipTutorButton>("Skip").ClickButton();
    EXPECT_FALSE(ShowsHint(First()));
    EXPECT_FALSE(Named("Skip").IsActive());
    EXPECT_EQ(timesFinished, 1);
}

} // namespace

} // namespace wenla
