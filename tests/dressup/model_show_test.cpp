/*
 * Stages the fashion show and checks the rival's outfit, the judges' faces, the girls' places, the
 * verdict and the coins. Tests of the rival dress her through DressRival and look at what her doll
 * wears; tests of the story start at a chapter's invitation and follow the show with play
 * commands. Each test loads the ModelShow scene first, because its objects are looked up there.
 */
#include "dressup/doll/doll.h"
#include "dressup/show/enemy_doll.h"
#include "dressup/show/model_show.h"
#include "dressup/show/stage/judge.h"
#include "dressup/wardrobe/colorized_sprite.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "dressup/wardrobe/equippable_item_group_list.h"
#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/text_tools.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/coins/gold_counter.h"
#include "story/engine/story_mod_controller.h"
#include "support/game_test.h"

namespace wenla {
namespace {

class ModelShowTest : public GameTest {
protected:
    /// Starts the story at the invitation to that chapter's show, and goes on to the stage.
    void EnterStoryShow(int chapter, const std::string& step) {
        Play("load MainMenu");
        StoryModController::Instance->DebugStartNewStoryAt(chapter);
        Play("wait 3");
        // Ends when the story reaches the named step, so that step must lie ahead of the chapter's
        // start.
        while (Play("field Story StoryModController.step").AsText() != step) {
            StoryModController::Instance->GoNext();
        }
        Play("load ModelShow");
    }

    static EnemyDoll& Rival() { return The<EnemyDoll>(); }
    // The frightening hairs are in a list of their own, searched before the wardrobe.
    static Ref<EquippableItem> Item(std::string_view name) {
        for (const Ref<EquippableItem>& scary : Rival().scaryHairs) {
            if (scary->Name() == name) {
                return scary;
            }
        }
        return Rival().itemsGroupList->FindItem(name);
    }
    // An item can take several slots, so the whole list is searched and not just its first entry.
    // The result is empty when nothing fills the slot, and callers that read through it rely on
    // the slot being filled.
    static Ref<EquippableItem> RivalsItemIn(Slot slot) {
        for (const Ref<EquippableItem>& item : Rival().doll->GetEquipedPrefItems()) {
            if (Contains(item->neededSlots, slot)) {
                return item;
            }
        }
        return {};
    }
    // Clears the rival first, so that nothing from the round before is taken for an answer. The
    // quest always asks for Elegant and the extra quest for Funny glasses; the player's outfit,
    // the rule and who is to win are left to the test.
    static void DressRival(const EnemyDoll::Items& outfit, ModelShowRuleType rule, bool playerWin) {
        Rival().ClearAllItems();
        static const ModelShowRuleDispatcher rules;
        Rival().GenerateClothWith(outfit, {StyleSlots::Elegant}, *rules.GetRule(rule), Slot::Glasses,
                                  StyleSlots::Funny, playerWin);
    }
};

TEST_F(ModelShowTest, TheRivalAnswersInTheQuestsStyleWithAWholeFace) {
    Play("load ModelShow");
    // Forty rounds take turns at who is to win, twenty each, so that a choice that varies between
    // rounds is tried many times.
    for (int show = 0; show < 40; ++show) {
        const bool playerWin = show % 2 == 0;
        DressRival({Item("dress_ball_gown")}, ModelShowRuleType::Default, playerWin);

        EXPECT_TRUE(Contains(RivalsItemIn(Slot::Dresses)->styleSlots, StyleSlots::Elegant));
        // The weight has to agree with the planned result both ways: below 3 when the player is to
        // win, 3 or more when the rival is.
        EXPECT_EQ(RivalsItemIn(Slot::Dresses)->hartsWeight < 3, playerWin);
        EXPECT_TRUE(Contains(RivalsItemIn(Slot::Glasses)->styleSlots, StyleSlots::Funny));
        // Each of these slots must be filled, and not by a hidden piece.
        for (const Slot slot : {Slot::Eye, Slot::Lips, Slot::Brows, Slot::Hair, Slot::Irises}) {
            EXPECT_FALSE(RivalsItemIn(slot)->hidden);
        }
    }
}

TEST_F(ModelShowTest, OnlyTheAnswersToHerOutfitFillTheRivalsFace) {
    Play("load ModelShow");
    struct Case {
        const char* worn;
        ModelShowRuleType rule;
        const char* hair;
    };
    // The frightening piece stays over hair that answers hers; without that, the face is completed over it.
    for (const Case show : {Case{"hair_bob", ModelShowRuleType::BadEnemy, "hair_spooky"},
                            {"hair_bob", ModelShowRuleType::SecondCompetition, "hair_spooky"},
                            {"hair_bob", ModelShowRuleType::Default, nullptr},
                            {"dress_daisy", ModelShowRuleType::BadEnemy, nullptr}}) {
        DressRival({Item(show.worn)}, show.rule, true);
        ASSERT_TRUE(RivalsItemIn(Slot::Hair)) << show.worn;
        // A null hair stands for some other hair than hair_spooky, not for a bare head. In the
        // last case she wears a dress and no hair, so even BadEnemy leads to ordinary hair.
        EXPECT_EQ(RivalsItemIn(Slot::Hair) == Item("hair_spooky"), show.hair != nullptr) << show.worn;
    }
}

TEST_F(ModelShowTest, TheRivalWearsOnlyWhatAnswersTheOutfitWithHerFaceAndTheExtraQuest) {
    Play("load ModelShow");
    // The player wears shoes alone. The rival may then wear shoes, the five parts of the face and
    // hair, and the glasses of the extra quest.
    DressRival({Item("shoes_bunny")}, ModelShowRuleType::Default, true);
    const std::vector<Slot> expected = {Slot::Shoes, Slot::Eye,    Slot::Lips,   Slot::Brows,
                                        Slot::Hair,  Slot::Irises, Slot::Glasses};
    for (const Ref<EquippableItem>& worn : Rival().doll->GetEquipedPrefItems()) {
        EXPECT_TRUE(Contains(expected, worn->neededSlots.front())) << worn->Name();
    }
    // Without a dress to answer, none may be added to complete the outfit.
    EXPECT_FALSE(RivalsItemIn(Slot::Dresses));
}

TEST_F(ModelShowTest, TheBakerRefusesAnItemThatTheRivalCannotAnswer) {
    Play("load ModelShow");
    const EquippableItemGroupList& wardrobe = *Rival().itemsGroupList;
    // A second list with the same groups but no hats. The removal leaves the full wardrobe whole,
    // so its hats can still be counted below.
    auto& narrower = World::Create("Narrower").Add<EquippableItemGroupList>();
    narrower.groups = wardrobe.groups;
    RemoveFirst(narrower.groups, wardrobe.GroupFor(Slot::Hats));
    // The reference to the full wardrobe was taken before this swap and still means the old list.
    Rival().itemsGroupList = narrower;

    std::vector<std::string> errors;
    ContentCheck check(The<ModelShow>(), errors);
    The<ModelShow>().Validate(check);
    // One error for each hat and none for other items, whose groups are still there.
    ASSERT_EQ(errors.size(), wardrobe.GroupFor(Slot::Hats)->items.size());
    EXPECT_NE(errors.front().find("the rival cannot answer hat_"), std::string::npos);
}

TEST_F(ModelShowTest, EachGirlStandsBetweenHerPlacesForTheWidestAndTheNarrowestScreen) {
    struct Case {
        const char* screen;
        float narrowness;
    };
    // Narrowness agrees with width over height: 1440 high gives 0.75, 2400 gives 0.45, and 1800
    // gives 0.6, halfway between them, hence 0.5.
    for (const Case shape : {Case{"1080x1440", 0}, {"1080x1800", 0.5f}, {"1080x2400", 1}}) {
        // Resized before the load, so that the scene starts in the new shape.
        Play(Format("resize {}\nload ModelShow", shape.screen));
        ModelShow& show = The<ModelShow>();
        for (const std::string side : {"Player", "Enemy"}) {
            const auto place = [&](const std::string& field) {
                const Value xy = Play("field @ModelShow ModelShow." + field);
                return Vec2{xy.Items().at(0).AsFloat(), xy.Items().at(1).AsFloat()};
            };
            // The field names are put together from the side: Player gives
            // deafultPlayerDollShowPosition, smallPlayerDollShowPosition and
            // playerDollShowPosition. They are looked up as text, so they must match the fields to
            // the letter.
            const Vec2 widest = place("deafult" + side + "DollShowPosition");
            const Vec2 narrowest = place("small" + side + "DollShowPosition");
            const Vec2 here = place(ToLower(side) + "DollShowPosition");
            EXPECT_NEAR(here.x, widest.x + shape.narrowness * (narrowest.x - widest.x), 1e-4f)
                << side << " on " << shape.screen;
            EXPECT_NEAR(here.y, widest.y + shape.narrowness * (narrowest.y - widest.y), 1e-4f);
        }
        // Mirrored, and a little larger on the narrowest screen.
        const Vec2 player = show.player.dollPicture->Owner().LocalScale();
        const Vec2 rival = show.enemy.dollPicture->Owner().LocalScale();
        // A negative x mirrors the picture. The girls start from slightly different sizes, but on
        // the narrowest screen both come to about 0.60906: 0.525088 + 0.083967865 for the player
        // and 0.53026515 + 0.078790724 for the rival.
        EXPECT_NEAR(player.x, -0.525088f - 0.083967865f * shape.narrowness, 1e-5f) << shape.screen;
        EXPECT_NEAR(player.y, 0.525088f + 0.083967865f * shape.narrowness, 1e-5f);
        EXPECT_NEAR(rival.x, -0.53026515f - 0.078790724f * shape.narrowness, 1e-5f);
        EXPECT_NEAR(rival.y, 0.53026515f + 0.078790724f * shape.narrowness, 1e-5f);
    }
}

TEST_F(ModelShowTest, AJudgesFaceFollowsTheLevelUnlessSheJudgesTheExtraQuest) {
    using Face = JudgeEmotion::emotionState;
    Play("load ModelShow");
    Judge& judge = World::Instantiate(*Assets::Load<Judge>("show/judges#Kit"));
    // Reads the face from whichever drawing is active, and gives none when all are off.
    const auto face = [&] {
        for (const Ref<JudgeEmotion>& drawn : judge.emotionsRight) {
            if (drawn->Owner().IsActive()) {
                return drawn->emotion;
            }
        }
        return Face::none;
    };
    struct Case {
        int level;
        bool special, met;
        Face face;
    };
    // By level, 0 and 2 make her cry, 3 is angry, 4 smiles and 5 is funny. For the extra quest the
    // level does not count: a met quest at level 1 gets a smile, an unmet one at level 5 gets
    // tears.
    for (const Case turn : {Case{0, false, false, Face::cry},
                            {2, false, false, Face::cry},
                            {3, false, false, Face::angry},
                            {4, false, false, Face::smile},
                            {5, false, false, Face::funny},
                            {1, true, true, Face::smile},
                            {5, true, false, Face::cry}}) {
        // One judge plays all the cases, so she is prepared anew each time. Her part in the extra
        // quest is settled before the score is shown, since the score picks the face.
        judge.PrepareJudge(false, nullptr);
        judge.imSpecial = turn.special;
        judge.SpecialPart(turn.met);
        judge.ShowScore(turn.level, 3);
        EXPECT_EQ(face(), turn.face) << turn.level << (turn.special ? " special" : "")
                                     << (turn.met ? " met" : "");
    }
    // No score yet: the tablet is empty and her face stays.
    judge.ShowScore(Judge::kNoScore, 3);
    // The tears are those of the last case above.
    EXPECT_EQ(face(), Face::cry);
    EXPECT_EQ(judge.playerScoreTxt->Text(), "");
}

TEST_F(ModelShowTest, TheFirstShowIsLostWithOneStarAndNoBoost) {
    EnterStoryShow(8, "first_show");
    // Noted before the show, because the tests check what it adds and not the total.
    const int coins = GoldCounter::Inst().CoinsCount();
    Play(R"(until visible Tablet/Rival/Digit
            expect text StyleCard Elegant
            until visible Winner/Sign
            expect field @ModelShow ModelShow.playerWin false)");
    // The verdict: the winner's sign stands over the rival.
    EXPECT_EQ(The<ModelShow>().winnerTablet->Position(), The<ModelShow>().enemy.dollShowTr->Position());
    // The story stays at first_show through the verdict and has moved on by the time the claim
    // button shows. No doubled claim is offered here.
    Play(R"(
            expect not visible Boost/Button
            expect field Story StoryModController.step first_show
            until visible Interface/Claim
            expect not field Story StoryModController.step first_show
            expect not visible ClaimDouble)");
    // Still set with the reward on screen; claiming it clears the flag.
    EXPECT_TRUE(ModelShow::inModelShow);
    EXPECT_TRUE(Device::Files().Read("DollImage_1"));
    // She is one of the rivals, and wears what answers the player's outfit.
    const std::string name = The<ModelShow>().enemyNameTxt->Text();
    EXPECT_TRUE(std::any_of(The<ModelShow>().enemyNames.begin(), The<ModelShow>().enemyNames.end(),
                            [&](const Term& rival) { return rival.Text() == name; }))
        << name;
    EXPECT_NE(RivalsItemIn(Slot::Hair), Item("hair_spooky"));
    // Two claims in a row, the second for the doubled prize, must pay the plain 80 once.
    The<ModelShow>().PressButtonEndShow(false);
    The<ModelShow>().PressButtonEndShow(true);
    EXPECT_EQ(GoldCounter::Inst().CoinsCount(), coins + 80);
    EXPECT_FALSE(ModelShow::inModelShow);
}

TEST_F(ModelShowTest, TheSecondShowWaitsForTheBoostButtonAndIsWonEvenIfSheDeclines) {
    EnterStoryShow(15, "second_show");
    // For 20 seconds no winner appears, so the show really waits for the button. Opening the offer
    // and closing it again is enough to get the verdict within a second, and the player wins.
    Play(R"(until visible BoostHand/Finger
            wait 20
            expect not visible Winner/Sign
            tap Boost/Button
            wait 0.5
            expect visible BoostOffer/Panel/Hand/Finger
            tap BoostOffer/Panel/Close
            until visible Winner/Sign within 1
            expect field @ModelShow ModelShow.playerWin true
            until visible ClaimDouble
            expect text Prize x400)");
    // The frightening hair that the first show must not have is what she wears here.
    EXPECT_EQ(RivalsItemIn(Slot::Hair), Item("hair_spooky"));
}

TEST_F(ModelShowTest, ForcingTheFinaleAgainMovesTheStoryOnOncePaysOnceAndTheClaimStillLeadsOut) {
    EnterStoryShow(8, "first_show");
    const int coins = GoldCounter::Inst().CoinsCount();
    Play("until visible Tablet/Rival/Digit");
    // Forced while the judges are still scoring: the story moves on at once, as the step read next
    // shows.
    The<ModelShow>().ForceFinishModelShow();
    const std::string next = Play("field Story StoryModController.step").AsText();
    EXPECT_NE(next, "first_show");
    Play("until visible Interface/Claim");
    The<ModelShow>().ForceFinishModelShow();
    Play("until visible StarRow within 3");
    // The second forcing came after the story had moved, so the step must be the same as after the
    // first.
    EXPECT_EQ(Play("field Story StoryModController.step").AsText(), next);

    // Once claimed, only the coins' landing leads out, and a late call must not stop them.
    Play("tap Interface/Claim");
    The<ModelShow>().ForceFinishModelShow();
    Play("until scene RoadMap within 10");
    // Three forced finishes and one claim together pay the prize once.
    EXPECT_EQ(GoldCounter::Inst().CoinsCount(), coins + 80);
}

} // namespace
} // namespace wenla
