/// The model show: two outfits judged style by style.
#pragma once

#include "dressup/show/enemy_doll.h"
#include "dressup/show/model_show_rule.h"
#include "dressup/show/show_scores.h"
#include "dressup/show/stage/contestant.h"
#include "dressup/wardrobe/slot.h"
#include "engine/core/per_run.h"
#include "engine/localization/term.h"
#include "engine/scene/component.h"

#include <array>
#include <optional>

namespace wenla {

class CheckItemComplect;
class CompetitionSoundBox;
class FakeQuestSystem;
class GameDressUp;
class GroupIconGetter;
class InstaStar;
class Judge;
class PanelStyleShow;
class QuestSystem;
class StarFlyFromPointToPoint;
class StarPanel;
class UiGroup;
class UiText;
class WindowsManager;

/// The result is settled at the set-up, and only the boost can change it; the rest is theatre. Its code is in
/// three files: the set-up, the judging (model_show_judging.cpp) and the end (model_show_finale.cpp).
class ModelShow final : public Component {
public:
    using ModelShowResult = wenla::ModelShowResult;

    /// Each one that arrives brings its share of the points.
    static constexpr int kStarsInFlight = 15;
    static constexpr int kHeartsInFlight = 10;

    /// From the show's set-up until its reward is claimed.
    static inline RunValue<bool> inModelShow;

    // Handed over by the scene's entry.
    Ref<CheckItemComplect> checkPlayerComplect;
    Ref<QuestSystem> questSystem;
    Ref<CompetitionSoundBox> soundBox;

    Contestant player;
    Contestant enemy;
    Ref<Doll> playerDoll;
    Ref<EnemyDoll> enemyDoll;
    Ref<CheckItemComplect> enemyDollItemComplect;
    /// The rival is given one of them when she walks on, unless `enemyName` has been set.
    std::vector<Term> enemyNames;
    Ref<UiText> enemyNameTxt;
    /// The roulette.
    Ref<Animator> enemyFaceScrollImg;
    Ref<UiGroup> namesPanelCGroup;
    Ref<UiGroup> progressBarsCG;

    /// A template for each style.
    std::vector<Ref<Judge>> judges;
    Ref<SceneObject> judgesPlaceHodler;
    Ref<SceneObject> judgesStartLeft;
    Ref<SceneObject> judgesStartRight;
    Ref<SceneObject> judgesEndLeft;
    Ref<SceneObject> judgesEndRight;
    Ref<PanelStyleShow> panelStyleShow;
    Ref<GroupIconGetter> groupIconGetter;
    Ref<StarFlyFromPointToPoint> starFly;
    Ref<InstaStar> instaStar;

    Ref<SceneObject> winnerTablet;
    /// Pictures of the heroine that a scene may keep on the stage; both are hidden at the set-up.
    Ref<SceneObject> wenlaDollImage;
    Ref<SceneObject> wenlaDollImageSprite;
    Ref<SceneObject> progressParParticle;
    /// Dims the theatre behind the heroine at the end.
    Ref<UiImage> backGroundSprite;
    /// Both may be none. The show hides them, and never shows them.
    Ref<SceneObject> panelWin;
    Ref<SceneObject> panelDefeat;
    Ref<StarPanel> starPanel;
    Ref<WindowsManager> panelGold;
    Ref<UiText> panelGoldText;
    /// The ways out, with the doubled reward among them and without.
    Ref<SceneObject> buttonExit;
    Ref<SceneObject> buttonExitNoReward;
    Ref<SceneObject> goldCounterText;
    Ref<SceneObject> placeForShowGoldCounter;

    /// The seconds of a walk, of which the other moves take shares.
    float animSpeed = 0.2f;
    float chooseFaceSec = 1;
    float showJudgeDelay = 1;

    ShowScores scores;
    ModelShowRule currentRule;
    /// Empty at each set-up.
    Term enemyName;

    Contestant& Side(bool isPlayer) { return isPlayer ? player : enemy; }
    /// This is the show that teaches the boost.
    bool NeedHelpWithInstaStar() const {
        return currentRule.ruleType == ModelShowRuleType::SecondCompetition;
    }
    static Ref<GameDressUp> GameDressUpInst();
    /// For one to five stars.
    static const std::array<int, 5>& achievementScores();
    /// The tutorial's scripted quest, which a story show may be judged on.
    static Ref<FakeQuestSystem> fakeQuestSystem();

    /// Dresses and scores both girls, and uses up the quest. Once for each scene.
    void Initiate();
    void StartShow();
    /// Also every tween and effect sound.
    void Pause(bool pause);
    void ShowRateOnBar(bool isPlayer, float score);
    void PressButtonInstaStar();
    void PressButtonEndShow(bool withReward);
    void PlayMusic();
    void PlaySpotlightSound();
    /// Jumps to the finale.
    void ForceFinishModelShow();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ModelShow>& type);

private:
    bool PlayerWins() const { return scores.playerWin; }
    Ref<Judge> JudgeOf(StyleSlots style) const;

    void ClearStage();
    void ReadQuest();
    void EquipPlayerDollItem();
    void CheckScores();
    void DressRival();
    Routine TakeSnapshots();

    Routine StartShowSequence();
    Routine StyleRateSequence();
    Routine DoRatingWithStile(StyleSlots style, bool right);
    Judge& Getjudge(StyleSlots style, bool right);
    /// The player's side, then the rival's, and a frame to settle.
    Routine ShowRateOnBars(StyleSlots style);
    Routine AddRate(StyleSlots style, bool isPlayer, Judge& judge);
    Routine ShineOnItems(bool isPlayer, StyleSlots style);
    Routine Hidejudge(Judge& judge, Vec2 exit);
    Routine PlayBoost();
    /// Stands still while the show is paused.
    Routine PauseTimer(float time);

    Routine ShowWinner();
    void FinishCompetition();
    Routine EndModelShow();
    void OfferReward();
    void ShowExitButton();
    void EndShow(bool extendedReward);
    void CheckAchievementScore() const;
    void ClearShow();
    void ResetDollsCoth();
    static void ExitShow(bool extendetRewardGranted);

    // Copies, since the quest system has drawn the next quest by the time the judges come.
    std::vector<StyleSlots> questStyles_;
    StyleSlots questGroupStyle_ = StyleSlots::All;
    Slot questGroups_ = Slot::NUM_OF;
    bool questGroupItemHave_ = false;

    std::optional<ModelShowRuleDispatcher> ruleDispatcher_;
    Ref<Judge> showingJudge_;
    TaskHandle mainCor_;
    int goldWin_ = 0;
    int achievementScoreGained_ = 0;
    bool paused_ = false;
    bool showEnd_ = false;
};

/// Marks the show's canvas.
class ModelShowCanvas final : public Component {};

} // namespace wenla
