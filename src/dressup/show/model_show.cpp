/*
 * Sets up a show in a single call, Initiate. It picks the rule, clears the stage, reads the quest,
 * dresses and scores the player, and only then dresses the rival, whose outfit depends on who is
 * to win. The steps hand their results on through members, so their order matters. The pictures of
 * both dolls follow a few frames later in a routine of their own. Validate checks that the content
 * can carry a show, such as a judge for each style and the exact number of stars and hearts.
 */
#include "dressup/show/model_show.h"

#include "dressup/doll/check_item_complect.h"
#include "dressup/doll/doll.h"
#include "dressup/quests/panel_style_show.h"
#include "dressup/quests/quest_system.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/room/group_icon_getter.h"
#include "dressup/show/enemy_doll.h"
#include "dressup/show/insta_star.h"
#include "dressup/show/stage/judge.h"
#include "dressup/show/stage/progress_bar_rate.h"
#include "dressup/show/stage/star_fly_from_point_to_point.h"
#include "dressup/show/stage/star_panel.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/formuls.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"
#include "frame/coins/coins_stream.h"
#include "shell/pictures/cash_image_doll.h"
#include "shell/util/set_all_active.h"
#include "story/engine/story_mod_controller.h"
#include "story/tutorial/fake_quest_system.h"

namespace wenla {
namespace {

// The ids under which the snapshots are saved.
constexpr int kPlayerImage = 0;
constexpr int kEnemyImage = 1;

// The pictures' sizes on the widest screen, and what they gain on the narrowest.
constexpr float kPlayerPictureScale = 0.525088f;
constexpr float kPlayerPictureGain = 0.083967865f;
constexpr float kEnemyPictureScale = 0.53026515f;
constexpr float kEnemyPictureGain = 0.078790724f;

/// A style that she does not wear at all counts as 1.
int ValueOf(const OrderedMap<StyleSlots, int>& values, StyleSlots style) {
    // Find gives null for a style without an entry. A stored 0 stays 0, and only a missing entry
    // becomes 1.
    const int* value = values.Find(style);
    return value ? *value : 1;
}

} // namespace

// Both sides are of one type, Contestant, so its members are listed in pairs under flat names such
// as playerPose and enemyPose. A member added there needs an entry for each side.
void ModelShow::Describe(TypeTable<ModelShow>& type) {
    type.Required("playerProgressBar", &ModelShow::player, &Contestant::progressBar)
        .Required("enemyProgressBar", &ModelShow::enemy, &Contestant::progressBar)
        .Required("playerCameraCutter", &ModelShow::player, &Contestant::cameraCutter)
        .Required("enemyCameraCutter", &ModelShow::enemy, &Contestant::cameraCutter)
        .Required("playerDollShowTr", &ModelShow::player, &Contestant::dollShowTr)
        .Required("enemyDollShowTr", &ModelShow::enemy, &Contestant::dollShowTr)
        .Required("playerDollPicture", &ModelShow::player, &Contestant::dollPicture)
        .Required("enemyDollPicture", &ModelShow::enemy, &Contestant::dollPicture)
        .Required("playerPose", &ModelShow::player, &Contestant::pose)
        .Required("enemyPose", &ModelShow::enemy, &Contestant::pose)
        .Required("playerFaceImg", &ModelShow::player, &Contestant::faceImg)
        .Required("enemyFaceImg", &ModelShow::enemy, &Contestant::faceImg)
        .Field("startPlayerDollShowPosition", &ModelShow::player, &Contestant::startDollShowPosition)
        .Field("startEnemyDollShowPosition", &ModelShow::enemy, &Contestant::startDollShowPosition)
        .Field("deafultPlayerDollShowPosition", &ModelShow::player, &Contestant::deafultDollShowPosition)
        .Field("deafultEnemyDollShowPosition", &ModelShow::enemy, &Contestant::deafultDollShowPosition)
        .Field("smallPlayerDollShowPosition", &ModelShow::player, &Contestant::smallDollShowPosition)
        .Field("smallEnemyDollShowPosition", &ModelShow::enemy, &Contestant::smallDollShowPosition)
        .Field("deafultPlayerDollShowScale", &ModelShow::player, &Contestant::deafultDollShowScale)
        .Field("deafultEnemyDollShowScale", &ModelShow::enemy, &Contestant::deafultDollShowScale)
        .Field("smallPlayerDollShowScale", &ModelShow::player, &Contestant::smallDollShowScale)
        .Field("smallEnemyDollShowScale", &ModelShow::enemy, &Contestant::smallDollShowScale)
        .Required("playerDoll", &ModelShow::playerDoll)
        .Required("enemyDoll", &ModelShow::enemyDoll)
        .Required("enemyDollItemComplect", &ModelShow::enemyDollItemComplect)
        .Required("enemyNames", &ModelShow::enemyNames)
        .Required("enemyNameTxt", &ModelShow::enemyNameTxt)
        .Required("enemyFaceScrollImg", &ModelShow::enemyFaceScrollImg)
        .Required("namesPanelCGroup", &ModelShow::namesPanelCGroup)
        .Required("progressBarsCG", &ModelShow::progressBarsCG)
        .Required("judges", &ModelShow::judges)
        .Required("judgesPlaceHodler", &ModelShow::judgesPlaceHodler)
        .Required("judgesStartLeft", &ModelShow::judgesStartLeft)
        .Required("judgesStartRight", &ModelShow::judgesStartRight)
        .Required("judgesEndLeft", &ModelShow::judgesEndLeft)
        .Required("judgesEndRight", &ModelShow::judgesEndRight)
        .Required("panelStyleShow", &ModelShow::panelStyleShow)
        .Required("groupIconGetter", &ModelShow::groupIconGetter)
        .Required("starFly", &ModelShow::starFly)
        .Required("instaStar", &ModelShow::instaStar)
        .Required("winnerTablet", &ModelShow::winnerTablet)
        .Field("wenlaDollImage", &ModelShow::wenlaDollImage)
        .Field("wenlaDollImageSprite", &ModelShow::wenlaDollImageSprite)
        .Required("progressParParticle", &ModelShow::progressParParticle)
        .Required("backGroundSprite", &ModelShow::backGroundSprite)
        .Field("panelWin", &ModelShow::panelWin)
        .Field("panelDefeat", &ModelShow::panelDefeat)
        .Required("starPanel", &ModelShow::starPanel)
        .Required("panelGold", &ModelShow::panelGold)
        .Required("panelGoldText", &ModelShow::panelGoldText)
        .Required("buttonExit", &ModelShow::buttonExit)
        .Required("buttonExitNoReward", &ModelShow::buttonExitNoReward)
        .Required("goldCounterText", &ModelShow::goldCounterText)
        .Required("placeForShowGoldCounter", &ModelShow::placeForShowGoldCounter)
        .Field("animSpeed", &ModelShow::animSpeed)
        .Field("chooseFaceSec", &ModelShow::chooseFaceSec)
        .Field("showJudgeDelay", &ModelShow::showJudgeDelay)
        .State("playerDollShowPosition", &ModelShow::player, &Contestant::dollShowPosition)
        .State("enemyDollShowPosition", &ModelShow::enemy, &Contestant::dollShowPosition)
        .State("playerDollSprite", &ModelShow::player, &Contestant::dollSprite)
        .State("enemyDollSprite", &ModelShow::enemy, &Contestant::dollSprite)
        .State("playerWin", &ModelShow::PlayerWins)
        .State("questStyles", &ModelShow::questStyles_)
        .State("questGroupStyle", &ModelShow::questGroupStyle_)
        .State("questGroups", &ModelShow::questGroups_)
        .State("questGroupItemHave", &ModelShow::questGroupItemHave_)
        .State("showingJudge", &ModelShow::showingJudge_)
        .State("paused", &ModelShow::paused_)
        .State("showEnd", &ModelShow::showEnd_)
        .State("goldWin", &ModelShow::goldWin_)
        .State("achievementScoreGained", &ModelShow::achievementScoreGained_)
        .Operation("StartShow", &ModelShow::StartShow)
        .Operation("PressButtonInstaStar", &ModelShow::PressButtonInstaStar)
        .Operation("PressButtonEndShow", &ModelShow::PressButtonEndShow)
        .Operation("PlayMusic", &ModelShow::PlayMusic)
        .Operation("PlaySpotlightSound", &ModelShow::PlaySpotlightSound)
        .Operation("ForceFinishModelShow", &ModelShow::ForceFinishModelShow);
}

void ModelShow::Validate(ContentCheck& check) const {
    player.Check(check);
    enemy.Check(check);
    enemyDoll->ExpectAnswerTo(check, *playerDoll->dollGroups);
    enemyFaceScrollImg->ExpectParameters(check, {"ShowRotateFaces"});
    for (const StyleSlots style : EnumValues<StyleSlots>()) {
        // These two values of the enum are not styles to be judged, so they may go without a
        // judge.
        const bool isJudged = style != StyleSlots::All && style != StyleSlots::NUM_OF;
        check.Expect(!isJudged || JudgeOf(style), "no judge knows the style {}", style);
    }
    check.Expect(starFly->starStream && starFly->starStream->CoinsCount() == kStarsInFlight,
                 "the bars fill only with a stream of exactly {} stars", kStarsInFlight);
    // SendLikes fixes a heart's share at a tenth of the boost, whatever the stream holds. For 200
    // points, 9 hearts would bring the bar only 180 and 11 would bring it 220, while the totals
    // count 200.
    check.Expect(starFly->hatrsStream && starFly->hatrsStream->CoinsCount() == kHeartsInFlight,
                 "the boost arrives only with a stream of exactly {} hearts", kHeartsInFlight);
    check.Expect(Count(starPanel->stars) == Formuls::kTopLevel, "the star panel needs a star for each level");
}

// The first match wins, so a second template of the same style is not returned. Gives an empty Ref
// when there is none, which Validate reports.
Ref<Judge> ModelShow::JudgeOf(StyleSlots style) const {
    for (const Ref<Judge>& judge : judges) {
        if (judge->myStyle == style) {
            return judge;
        }
    }
    return {};
}

Ref<GameDressUp> ModelShow::GameDressUpInst() {
    return GameDressUp::Instance;
}

const std::array<int, 5>& ModelShow::achievementScores() {
    return Formuls::ModelShowAchievementScores;
}

// Searches the world anew at each call, and finds the object even while it is switched off.
Ref<FakeQuestSystem> ModelShow::fakeQuestSystem() {
    return World::Find<FakeQuestSystem>(Search::IncludeInactive);
}

void ModelShow::Initiate() {
    if (!ruleDispatcher_) {
        ruleDispatcher_.emplace();
    }
    // Copied, so later steps read currentRule without asking the dispatcher again. Outside the
    // story the rule is the default one.
    currentRule = *ruleDispatcher_->GetRule(StoryModController::InStoryMod()
                                                ? StoryModController::Instance->GetCurrentModelShowRuleType()
                                                : ModelShowRuleType::Default);
    // Comes before ReadQuest, so that a scripted quest is set up before the styles are read. Such
    // a rule needs a FakeQuestSystem in the scene.
    if (currentRule.questIsFake) {
        fakeQuestSystem()->Initialize(false);
    }
    showEnd_ = false;
    inModelShow = true;

    // The order is fixed. ReadQuest stores the slot and style that EquipPlayerDollItem looks for
    // among the worn items; CheckScores turns the player's values and that finding into entries;
    // and DressRival needs the scores.playerWin that comes of them.
    ClearStage();
    ReadQuest();
    EquipPlayerDollItem();
    CheckScores();
    DressRival();
    // Only starts the pictures, which are not there yet when Initiate returns.
    StartRoutine(TakeSnapshots());
    // Comes last, because from here on only the copies made by ReadQuest describe the quest being
    // judged.
    questSystem->GenerateQuest();
}

void ModelShow::ClearStage() {
    SetAllActive({wenlaDollImage, wenlaDollImageSprite}, false);
    SetAllActive({playerDoll->Owner(), enemyDoll->doll->Owner()}, true);
    SetAllActive({panelGold->Owner(), buttonExit, buttonExitNoReward, progressParParticle, panelWin,
                  panelDefeat, enemyFaceScrollImg->Owner(), enemy.faceImg->Owner()},
                 false);
    // Shrunk to nothing as well as hidden, so switching a button on is not enough to show it: its
    // scale has to be brought back too.
    for (const Ref<SceneObject>& button : {buttonExit, buttonExitNoReward}) {
        button->SetLocalScale({});
    }
    namesPanelCGroup->SetAlpha(0);
    progressBarsCG->SetAlpha(0);
    // It darkens to black at the end.
    backGroundSprite->SetColor(Color::Clear());
    enemyNameTxt->SetText({});
    // Wipes a name given before Initiate too, so a scripted one has to be set after the set-up and
    // before the rival walks on.
    enemyName = {};
    // 0 on the widest screen and 1 on the narrowest: a modificator of 0.75 gives 0.25.
    const float narrowness = 1 - GameDressUp::GetScreenModeficator();
    // Pointers, since a list of the contestants themselves would hold copies and the changes to
    // them would be lost.
    for (Contestant* side : {&player, &enemy}) {
        side->progressBar->Init();
        side->dollShowTr->SetPosition(side->startDollShowPosition);
        side->SetDollSize(narrowness);
    }
    player.SetPictureScale(kPlayerPictureScale, kPlayerPictureGain, narrowness);
    enemy.SetPictureScale(kEnemyPictureScale, kEnemyPictureGain, narrowness);
    // The boost's other steps use the show they are given here, so none of them can come earlier.
    instaStar->Init(*this);
    starPanel->DeafultState();
}

void ModelShow::ReadQuest() {
    questStyles_ = questSystem->GetQuestStyles();
    // Read before the slot, which is looked up by this style.
    questGroupStyle_ = questSystem->GetQuestGroupsStyle();
    questGroups_ = questSystem->GetQuestGroups(questGroupStyle_);
}

void ModelShow::EquipPlayerDollItem() {
    playerDoll->LoadDollData();
    playerDoll->SetTerrableFace(StoryModController::InStoryMod());
    // Follows the loading, and has to come before CheckScores, which reads levels and hearts from
    // this same object.
    checkPlayerComplect->Check(*playerDoll, true);
    // Cleared first because the loop can only turn it on, and a true from an earlier set-up would
    // stay.
    questGroupItemHave_ = false;
    // One item has to meet both conditions, and only its first slot counts. An item in the quest's
    // slot but of another style doesn't help, even if a second item elsewhere has the style. Each
    // displayed item needs at least one slot, or at(0) fails.
    for (const Ref<EquippableItem>& item : playerDoll->GetDisplayedItemsList()) {
        questGroupItemHave_ |=
            item->neededSlots.at(0) == questGroups_ && Contains(item->styleSlots, questGroupStyle_);
    }
}

void ModelShow::CheckScores() {
    Log::Info("{} > {}", Random::Float(0, 100), ShowScores::nowPercentToWin());
    std::vector<ShowScores::Entry> entries;
    // One entry for each judged style. With two styles, the second being the quest item's, and no
    // such item worn, lacksQuestItem is false and then true. A style missing from both maps goes
    // in with level 1 and hearts 1.
    for (const StyleSlots style : questStyles_) {
        entries.push_back({.style = style,
                           .level = ValueOf(checkPlayerComplect->scoreStyles, style),
                           .hearts = ValueOf(checkPlayerComplect->hartsScoreStyles, style),
                           .lacksQuestItem = style == questGroupStyle_ && !questGroupItemHave_});
    }
    scores.CheckScores(entries, ShowScores::ForcedBy(currentRule));
}

void ModelShow::DressRival() {
    // This is the result before any boost, so a boost can change the totals later but not what the
    // rival wears.
    enemyDoll->GenerateClothWith(playerDoll->GetDisplayedItemsList(), questStyles_, currentRule, questGroups_,
                                 questGroupStyle_, scores.playerWin);
    enemyDoll->doll->SetTerrableFace(false);
    // Has to wait until she is dressed, or it would look at what she wore before.
    enemyDollItemComplect->Check(*enemyDoll->doll, false);
}

// A frame after the dressing, when the items have started; and apart, since each picture takes a while.
Routine ModelShow::TakeSnapshots() {
    co_await NextFrame();
    // One frame has been waited for here and three by the rival's picture, so code that needs both
    // has to wait for the later one.
    player.CreateDollImage(*playerDoll, kPlayerImage);
    co_await NextFrame();
    co_await NextFrame();
    enemy.CreateDollImage(*enemyDoll->doll, kEnemyImage);
    co_await NextFrame();
}

} // namespace wenla
