/*
 * Runs the story engine on a small made-up story and checks how chapters advance, what is saved
 * and when, what a continue undoes and what the content checker rejects. A test writes the steps
 * of the middle chapter; ReachMiddle loads them, starts a new story and plays the first chapter,
 * after which moves between places complete the steps that wait there. Progress is read back
 * through Prefs, so the tests see what is stored and not just what the controller holds. Faulty
 * content goes through Check, which starts no story and returns the checker's errors as text.
 */
#include "dressup/doll/doll_data.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "engine/assets/assets.h"
#include "engine/device/device.h"
#include "engine/scene/container.h"
#include "engine/types/type_table.h"
#include "shell/coins/gold_counter.h"
#include "shell/save/prefs.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/rewards/sticker_service.h"
#include "story/steps/reward_actions.h"
#include "story/steps/salon_actions.h"
#include "story/steps/story_action.h"
#include "story/steps/story_builders.h"
#include "story/story_test.h"
#include "story/tutorial/tutor_brain.h"

#include <gmock/gmock.h>

namespace wenla {

namespace {

using State = StoryModController::Statements;

// The first chapter has one step, taken at the map, and it opens the park, so steps in the middle
// chapter may use the park from the start. The middle steps and the wait flag are parameters,
// marked with a dollar sign and filled in where the template is used. No step opens the bench,
// which makes it both a neutral place to continue from and an example of a place that cannot be
// reached. The category Hats begins closed, so unlocking it can be observed.
constexpr std::string_view kWorld = R"(
home: {asset: Location, scene: Home}
map: {asset: Location, scene: Home}
park: {asset: Location, scene: Home}
bench: {asset: Location}
salon_park: {asset: Location, scene: Home}
hat: {EquippableItem: {neededSlots: [Hats]}}
Hats: {EquippableItemGroup: {groupSlot: Hats, closed: true, items: ["#hat"]}}
Wardrobe: {EquippableItemGroupList: {groups: ["#Hats"]}}
Covers:
  Canvas: {}
  LoadingScreen: {screenBlackFade: Black, screenCloudsFade: Clouds, loadIndicator: Indicator}
  children:
    - {name: Black, active: false, UiImage: {}, LoadingBackGround: {}}
    - name: Clouds
      active: false
      UiImage: {}
      SkyBack: {animator: .}
      Animator: {machine: {parameters: {Shown: false}, states: {Still: {}}}}
    - {name: Indicator, active: false}
# Three chapters and an expansion. A test writes the steps of the second chapter.
Story:
  params: {middle: , waits: false}
  StoryModController:
    mainCharacterId: Wenla
    locations: ["#home", "#map", "#park", "#bench"]
    MapLocation: "#map"
    defaultHeroSets: [{items: ["#hat"]}]
    mainStoryChapters:
      - {chapterID: first, actionsUnder: First}
      - {chapterID: middle, actionsUnder: Middle, waitBeforeStart: $waits}
      - {chapterID: last, actionsUnder: Last}
    DlCExpansions: [Extra]
  children:
    - name: First
      children: [{name: set_off, StoryAction: {location: "#map", openingLocation: "#park"}}]
    - {name: Middle, children: $middle}
    - name: Last
      children: [{name: come_home, StoryAction: {location: "#home"}}]
    - name: Extra
      DLCExpansion: {Chapters: [{chapterID: extra, actionsUnder: .}]}
      children: [{name: encore, StoryAction: {location: "#park"}}]
)";

class StoryEngineTest : public StoryTest {
protected:
    StoryEngineTest() {
        store.AddYaml("home.scene.yaml", "{address: Home, objects: [{name: Bed}]}");
        store.AddYaml("world.yaml", kWorld);
    }

    /// Starts a new story, and plays its first chapter.
    void ReachMiddle(std::string_view steps, bool waits = false) {
        // Doubled braces come out of Format as single ones; the two plain pairs take the steps and
        // the wait flag.
        LoadObjects(Format(R"(
- {{name: Covers, template: world#Covers}}
- {{name: Story, template: world#Story, with: {{middle: [{}], waits: {}}}}})",
                           steps, waits ? "true" : "false"));
        Story().StartNewStory();
        // The visit to the map completes set_off, the first chapter's one step, so the story moves
        // on to the middle chapter.
        Visit("map");
    }
    /// The errors that the baker finds in a story with these steps.
    std::string Check(std::string_view steps, std::string_view more = "") {
        // A fresh id for each draft keeps it apart from earlier ones, as a single test may check
        // many drafts.
        const std::string id = Format("draft{}", ++drafts_);
        store.AddYaml(id + ".yaml",
                      Format("Story: {{template: world#Story, with: {{middle: [{}]}}, {}}}", steps, more));
        return Join(Assets::Check(id + "#Story"), "\n");
    }

    void Visit(std::string_view place) {
        Story().ChangeLocation(Place(place));
        RunFor(kAmple);
    }
    /// As from the menu, where she is in no place that a step waits at.
    void Continue() {
        Story().ChangeLocation(Place("bench"));
        Story().LoadProgress();
        RunFor(kAmple);
    }

    static StoryModController& Story() { return *StoryModController::Instance; }
    static Ref<Location> Place(std::string_view name) {
        return Assets::Load<Location>(Format("world#{}", name));
    }
    static std::string CurrentStep() {
        return Story().CurrentAction() ? Story().CurrentAction()->Name() : "none";
    }
    static ProgressData Saved() { return Prefs::CurrentStoryProgress().value(); }

private:
    int drafts_ = 0;
};

TEST_F(StoryEngineTest, SavesAtTheEndOfEachChapterAndGoesOnIntoTheExpansion) {
    ReachMiddle(
        "{name: a, ShopUnlocker: {location: world#park}}, {name: b, StoryAction: {location: world#map}}");
    // Content -1 is the main story and 0 the first expansion, as the end of this test shows. The
    // save is compared as text, so a renamed or reordered field fails here.
    EXPECT_EQ(
        ProgressData::Serialize(Saved()),
        R"({"currentContentID":-1,"currentChapterID":"middle","lastSavedLocation":"","shopAvailable":false,)"
        R"("styleAvailable":false,"modelShowAvailable":false,"achievementsAvailable":false,)"
        R"("modelShowProgress":-1,"currentStoryDollProgress":0,"currentLocationSet":0,"completeSalons":[]})");
    Visit("park");
    // Step a has been taken, but the chapter still has step b to go, so the save does not show the
    // open shop until the map is visited.
    EXPECT_FALSE(Saved().shopAvailable);
    Visit("map");
    EXPECT_TRUE(Saved().shopAvailable);
    EXPECT_FALSE(Prefs::MainStoryComplete());

    Visit("home");
    EXPECT_TRUE(Prefs::MainStoryComplete());
    EXPECT_EQ(Saved().currentContentID, 0);
    EXPECT_TRUE(Saved().achievementsAvailable);
    Continue();
    EXPECT_EQ(CurrentStep(), "encore");

    Visit("park");
    // This mark stands in the save when no chapter is left, so the continue below finds nothing to
    // play and leaves the story disabled, with the Home scene loaded.
    EXPECT_EQ(Saved().currentChapterID, "chapters_ends");
    Continue();
    EXPECT_EQ(Story().statement, State::disabled);
    EXPECT_EQ(World::SceneName(), "Home");
}

TEST_F(StoryEngineTest, AContinueUndoesTheChapterAndReplaysIt) {
    ReachMiddle(
        R"({name: a, AssignCompetitionStoryAction: {location: world#park, groupsToUnlock: [world#Hats],
                                                           itemsToEquip: [world#hat]}},
                   {name: b, StoryAction: {location: world#map}})");
    Visit("park");
    ASSERT_EQ(Prefs::GetDollSavedData("Wenla")->itemsToEquip.size(), 1u);

    Continue();
    EXPECT_EQ(CurrentStep(), "a");
    EXPECT_FALSE(Place("park")->locked) << "an earlier chapter opened it";
    EXPECT_TRUE(Prefs::GetDollSavedData("Wenla")->itemsToEquip.empty());
    Visit("park");
    // The competition step has now been played twice, so a level that the continue had not set
    // back would have gone up twice.
    EXPECT_EQ(Story().GetCompetitionLevel(), 0);

    Story().StartNewStory();
    EXPECT_EQ(Saved().currentChapterID, "first");
    EXPECT_FALSE(Prefs::CheckLocationOpen(*Place("park")));
    EXPECT_TRUE(Prefs::CheckLocationOpen(*Place("home")));
}

// Only the chapter that plays again locks and opens its categories again; the room shows the others as
// they were stored, with no unlock to sit through.
TEST_F(StoryEngineTest, AContinueLeavesTheCategoriesOfFinishedChaptersAsStored) {
    ReachMiddle("{name: a, StoryAction: {location: world#park, groupsToUnlock: [world#Hats]}}");
    Visit("park");
    ASSERT_EQ(Saved().currentChapterID, "last");
    const Ref<EquippableItemGroup> hats = Assets::Load<EquippableItemGroup>("world#Hats");
    ASSERT_TRUE(Prefs::CheckGroupNeedOpen(*hats));
    // Clears the mark by hand, as if the unlock had already been shown; a continue that repeated
    // the finished chapter's unlock would set it again.
    Prefs::SetNeedGroupOpen(*hats, false);
    Continue();
    EXPECT_FALSE(Prefs::CheckGroupNeedOpen(*hats));
}

TEST_F(StoryEngineTest, ASaveFromAnotherVersionStartsTheFirstChapterThatIsKnown) {
    ReachMiddle("{name: a, StoryAction: {location: world#park}}");
    // An unknown chapter leads to the first chapter of its own content: set_off for the main
    // story, encore for the expansion. There is no content 7, so even the known name "last" starts
    // over from set_off. A main story that is over goes on into the expansion.
    const std::tuple<int, const char*, const char*> cases[] = {{-1, "gone", "set_off"},
                                                               {0, "gone", "encore"},
                                                               {7, "last", "set_off"},
                                                               {-1, "chapters_ends", "encore"}};
    for (const auto& [content, chapter, step] : cases) {
        Prefs::SetCurrentStoryProgress({.currentContentID = content, .currentChapterID = chapter});
        Continue();
        EXPECT_EQ(CurrentStep(), step) << content << ' ' << chapter;
    }
}

TEST_F(StoryEngineTest, AChapterCanAskToWaitForTheNextContinue) {
    ReachMiddle("{name: a, StoryAction: {location: world#park}}", true);
    // The flag is on the middle chapter, and the story stops after it: the park completes step a,
    // while the visit home does not complete come_home, which is still the current step after the
    // continue.
    Visit("park");
    Visit("home");
    EXPECT_EQ(Story().statement, State::freeGame);
    Continue();
    EXPECT_EQ(Story().statement, State::checkAction);
    EXPECT_EQ(CurrentStep(), "come_home");
}

TEST_F(StoryEngineTest, AnEmptyChapterStopsTheStory) {
    ReachMiddle("");
    EXPECT_EQ(Story().statement, State::disabled);
    Continue();
    EXPECT_EQ(Story().statement, State::disabled);
}

TEST_F(StoryEngineTest, ARewardMakesASalonsPayFinal) {
    ReachMiddle("{name: pay, RewardAction: {location: world#park, coins: 30}}");
    GoldCounter& gold = GoldCounter::Inst();
    const int before = gold.CoinsCount();
    gold.AddPendingReward(100);
    // The visit pays the 100 pending coins together with the step's 30. Cashing out the buffer
    // afterwards must add nothing, or the total would pass 130.
    Visit("park");
    gold.CashOutBuffer();
    EXPECT_EQ(gold.CoinsCount(), before + 130);
}

// What a step confirmed is hers; a continue plays the chapter from its start, and it pays again.
TEST_F(StoryEngineTest, AContinueKeepsWhatWasConfirmedAndTheReplayPaysAgain) {
    ReachMiddle(
        "{name: pay, RewardAction: {location: world#park, coins: 30}}, {name: b, StoryAction: {location: "
        "world#map}}");
    GoldCounter& gold = GoldCounter::Inst();
    const int before = gold.CoinsCount();
    gold.AddPendingReward(100);
    Visit("park");
    EXPECT_EQ(gold.CoinsCount(), before + 130);

    Device::Settings().SetInt("GoldChapterPaid", 130); // Left by an earlier version.
    Continue();
    EXPECT_EQ(CurrentStep(), "pay");
    EXPECT_EQ(gold.CoinsCount(), before + 130);
    gold.AddPendingReward(100);
    Visit("park");
    EXPECT_EQ(gold.CoinsCount(), before + 260);
}

/// A kind of step that waits at the park, and what ends its wait.
struct Waiting {
    const char* name;
    const char* step;
};

class WaitingStepTest : public StoryEngineTest, public testing::WithParamInterface<Waiting> {
protected:
    WaitingStepTest() {
        // The step that follows needs a visit to the map, so the name of the current step shows
        // whether the story moved on once or further.
        ReachMiddle(Format("{{name: waits, {}}}, {{name: after, StoryAction: {{location: world#map}}}}",
                           GetParam().step));
        BeginWait();
    }
    // Kept apart from the constructor because the ASSERT macros return from the function they are
    // in, which GoogleTest does not support in a constructor.
    void BeginWait() {
        Story().ChangeLocation(Place("park"));
        // Two frames are enough for the step to begin but not to finish, so a test can cut into
        // its wait.
        Step(2);
        ASSERT_EQ(Story().statement, State::inAction);
    }
    void EndEveryWait() {
        // Ends whichever wait is in force, so the tests need not know the kind: the tutorial is
        // closed, time runs out for a delay, and cut scenes are paged through until none follows.
        TutorBrain::inst().EndTutor();
        for (RunFor(kAmple); CutScenes().inCutScene; RunFor(kAmple)) {
            PageThrough();
        }
    }
};

TEST_P(WaitingStepTest, GoesOnOnceWhenItIsReplayed) {
    // The first play is left in the middle of its wait. If that wait still counted, ending both
    // would carry the story past the step named after.
    Continue();
    BeginWait();
    EndEveryWait();
    EXPECT_EQ(CurrentStep(), "after");
}

TEST_P(WaitingStepTest, LeavesANewStoryAlone) {
    Story().StartNewStory();
    EndEveryWait();
    EXPECT_EQ(CurrentStep(), "set_off");
}

// The name of each case becomes part of its test's name, which GoogleTest limits to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WaitingStepTest,
    testing::Values(
        Waiting{"Tutorial", "TutorAction: {location: world#park}"},
        Waiting{"Delay", "VnStoryAction: {location: world#park}"},
        Waiting{"CutScene",
                "StoryAction: {location: world#park, actionType: cutSceneAction, myCutScene: hello}"}),
    [](const auto& test) { return test.param.name; });

TEST_F(StoryEngineTest, StickersWonOutsideTheStoryDoNotMoveItOn) {
    Container::Project().Bind<StickerService>();
    StickerService& stickers = Container::Project().Resolve<StickerService>();
    stickers.Initialize();
    ReachMiddle(
        R"({name: collect, StickerCollectionAction: {location: world#park, availableCutScenes: [hello],
                                                             actionType: cutSceneAction, myCutScene: chat}})");
    Story().inStory = false;
    while (stickers.TryToUnlockSticker()) {
    }
    EXPECT_FALSE(CutScenes().inCutScene);

    // No visit to the park is needed: with the stickers already won, paging through is enough to
    // complete the step.
    Continue();
    PageThrough();
    EXPECT_EQ(CurrentStep(), "come_home");
}

TEST_F(StoryEngineTest, TheChapterBuilderLaysOutASalonsStepsBelowItself) {
    LoadObjects(R"(
- {name: Covers, template: world#Covers}
- name: Story
  template: world#Story
  with: {middle: [], waits: false}
  children:
    - name: Builder
      ChapterPatternBuilder: {salonLocation: world#salon_park, exitLocation: world#home, chapterPrefix: My, keepOpen: true}
)");
    ChapterPatternBuilder& builder = On<ChapterPatternBuilder>("Builder");
    builder.startingCutScene.str = "park_hello";
    const SceneObject& chapter = builder.Build();

    // The name is made from the prefix and the salon's name without its "salon_": My + park +
    // _Chapter.
    EXPECT_EQ(chapter.Name(), "Mypark_Chapter");
    EXPECT_EQ(chapter.Parent(), &builder.Owner());
    std::vector<std::string> steps;
    for (const Ref<SceneObject>& step : chapter.Children()) {
        steps.push_back(step->Name());
    }
    EXPECT_THAT(steps, testing::ElementsAre("MyQ-park", "MyEnterpark", "MyPlaypark", "MyCheckGoldpark"));

    // The children are read by place in the order checked above: the invitation is 0, entering the
    // salon 1, playing 2 and the pay 3.
    const StoryAction& invitation = *chapter.Child(0).Get<StoryAction>();
    EXPECT_TRUE(invitation.keepOpenOnReset);
    EXPECT_EQ(invitation.location, Place("map"));
    EXPECT_EQ(invitation.openingLocation, Place("salon_park"));
    EXPECT_EQ(invitation.actionType, StoryAction::StoryActionType::cutSceneAction);
    EXPECT_EQ(invitation.myCutScene.str, "park_hello");
    EXPECT_EQ(chapter.Child(1).Get<EnterStorySaloon>()->location, Place("salon_park"));
    EXPECT_EQ(chapter.Child(2).Get<SalonGamePlayAction>()->exitLocation, Place("home"));
    const RewardAction& pay = *chapter.Child(3).Get<RewardAction>();
    // The step brings no coins of its own; it is there to make the salon's pending pay final.
    EXPECT_EQ(pay.coins, 0);
    EXPECT_EQ(pay.location, Place("home"));
}

TEST_F(StoryEngineTest, TheBakerRefusesDeadEnds) {
    // Each pair holds the fields of a step and a part of the error it must cause. The step opens
    // the middle chapter, where the step before it has opened the park but not the bench.
    const std::pair<const char*, const char*> cases[] = {
        {"StoryAction: {location: world#map, actionType: cutSceneAction, myCutScene: helo}",
         "did you mean 'hello'"},
        {"StoryAction: {location: world#map, myCutScene: hello}", "would never play"},
        {"StickerCollectionAction: {location: world#map, availableCutScenes: [gone]}", "no cut scene 'gone'"},
        {"StoryAction: {location: world#bench}", "no step before it opens"},
        {"StoryAction: {location: world#park, forcingLocation: world#home}", "forces her away"},
        {"GainRewardAction: {location: world#park, forcingLocation: world#park}", "waits for score"},
        {"StoryAction: {location: world#home, itemsToEquip: [world#hat]}", "dresses her at home"},
        {"SalonGamePlayAction: {location: world#map, upgradeCharacter: false}", "must be in that salon"},
        {"SalonGamePlayAction: {location: world#park}", "would reset her looks"},
        {"TutorAction: {location: world#map, startingStateOfTutor: MoveToModelShowHome}",
         "would refuse the tap"},
        {"TutorAction: {location: world#map, startingStateOfTutor: DressUp}", "only the room's own"},
        {"TutorAction: {location: world#park, startingStateOfTutor: RewardRoom}", "other than the hall"},
        {"DressUpTutorAction: {location: world#home, tutorToPlay: RewardRoom}", "no windows for"},
        {"RoadMapTutorStoryAction: {location: world#map, tutorName: RewardRoom}", "not on the map"},
        {"CollegeButtonIntroduction: {location: world#map}", "after a step has begun the achievements"},
        {"UpdateLocationSetAction: {location: world#park}", "only on the map"},
        {"CompetitionAction: {location: world#park}, children: [{name: b, CompetitionAction: {location: "
         "world#park}}]",
         "follows another competition"},
        {"FinalCutSceneAction: {location: world#map}", "finale's exit"},
    };
    for (const auto& [step, error] : cases) {
        EXPECT_THAT(Check(Format("{{name: a, {}}}", step)), testing::HasSubstr(error));
    }

    const std::string sound = "{name: a, StoryAction: {location: world#park}}";
    EXPECT_EQ(Check(sound), "");
    // The same step passes without a wardrobe; with one, Hats is closed and no step opens it, so
    // the checker must complain.
    EXPECT_THAT(Check(sound, "StoryModController: {wardrobe: world#Wardrobe}"),
                testing::AllOf(testing::HasSubstr("no step opens the category Hats"),
                               testing::HasSubstr("cannot leave home")));
}

} // namespace

} // namespace wenla
