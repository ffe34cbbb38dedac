/// Leads the player through the story: each frame it offers her location to the current step.
#pragma once

#include "engine/scene/component.h"
#include "story/engine/chapter.h"
#include "story/engine/progress_data.h"

#include <memory>

namespace wenla {

class EquippableItem;
class EquippableItemGroupList;
class Location;
struct ModelShowRule;
class ModelShowRuleDispatcher;
enum class ModelShowRuleType : int;
enum class TutorName : int;

/// One for the whole run. Its code is in four files: running the story, saving and starting it
/// (story_progress.cpp), the developer's starts (story_debug_starts.cpp) and its rules for content
/// (story_rules.cpp).
class StoryModController final : public Component {
public:
    using ProgressData = wenla::ProgressData;
    using StoryDollStages = wenla::StoryDollStages;

    /// Steps are offered the location only in `checkAction`. In `inAction` one is at work, and the player
    /// cannot travel. `freeGame` waits for the next continue.
    WENLA_NESTED_ENUM(Statements, checkAction, inAction, disabled, freeGame)

    /// What the heroine wears by default from a stage on.
    struct HeroSet {
        StoryDollStages stage = StoryDollStages::Start;
        std::vector<Ref<EquippableItem>> items;

        static void Describe(TypeTable<HeroSet>& type);
    };

    /// Saved in place of a chapter's id when no chapter is left.
    static constexpr std::string_view EndOfContentID = "chapters_ends";

    static inline Ref<StoryModController> Instance;
    static inline Event<> OnTutorFinished;
    static inline Event<> OnCompetitionFinished;

    std::vector<HeroSet> defaultHeroSets;
    /// The id of the heroine's doll.
    std::string mainCharacterId;
    /// For the baker, which checks that the story opens all of it.
    Ref<EquippableItemGroupList> wardrobe;
    std::vector<Chapter> mainStoryChapters;
    std::vector<Ref<DLCExpansion>> DlCExpansions;
    /// Home comes first.
    std::vector<Ref<Location>> locations;
    Ref<Location> MapLocation;
    /// A location has opened.
    Event<Ref<Location>> onLocationUpdate;

    bool inStory = false;
    Statements statement = Statements::disabled;
    /// The current step asks for a model show.
    bool modelShowTime = false;
    /// Made when the story starts.
    std::unique_ptr<ModelShowRuleDispatcher> modelShowRuleDispatcher;
    /// Where she last travelled on the map.
    Ref<Location> lastLocation;
    /// Holds its defaults until a story is started or continued.
    ProgressData CurrentProgressData;

    static bool InStoryMod() { return Instance && Instance->inStory; }
    /// In story mode, while a step is at work.
    static bool IsBusy() { return InStoryMod() && Instance->statement == Statements::inAction; }

    Ref<StoryAction> CurrentAction() const;
    Ref<Location> GetCurrentLocation() const { return currentLocation_; }
    Ref<Location> GetForcedLocation() const;
    Ref<Location> GetTargetLocation() const;
    bool IsPlayerForcedToMap() const;
    bool ModelShowTime() const { return inStory && modelShowTime; }
    bool ModelShowIsOpen() const { return CurrentProgressData.achievementsAvailable; }
    bool CanGetAchievementScore() const;
    int GetCompetitionLevel() const { return CurrentProgressData.modelShowProgress; }
    std::vector<Ref<EquippableItem>> GetCurrentHeroDefaultSet() const;
    ModelShowRuleType GetCurrentModelShowRuleType() const;
    const ModelShowRule& GetCurrentModelShowRule() const;
    std::vector<Ref<EquippableItem>> GetCurrentStyle() const;
    /// False while the story has still to lead her into this salon; that step's cut scene is then preloaded.
    bool CanMiniGameStart() const;

    /// Pauses count: each `true` needs its `false`.
    bool InPause() const { return pauses_ > 0; }
    void SetInPause(bool paused);

    /// Ignores none.
    void ChangeLocation(Ref<Location> location);
    /// Loads its scene.
    void MoveToLocation(Location& location);
    /// Loads nothing: she is now at the location of that scene, or nowhere.
    void MoveToLocation(const std::string& sceneName);
    void Travel(Location& location);
    void OpenLocation(Location& location);
    void InitLocations();
    /// Offers it to the current step in any state, and returns the step's answer.
    bool CheckActionFromLocation(Ref<Location> location);

    /// Completes the current step and moves on.
    void GoNext();
    /// Goes on when the cut scene ends.
    void StartActionCutScene(const std::string& cutScene);
    void StartTutorAction(TutorName tutor);
    void StartTutorHomeButton();
    void UpgradeStoryDollState(StoryDollStages stage) {
        CurrentProgressData.currentStoryDollProgress = stage;
    }
    void AssignCompetition(bool isRequire) { modelShowTime = isRequire; }
    void UnlockStyleBtn() { CurrentProgressData.styleAvailable = true; }

    /// Wraps what a step hands to a cut scene, window or journey: it is dropped if the story has been
    /// continued, restarted or reset in the meantime.
    Callback<> UnlessRestarted(Callback<> call);

    /// The caller loads the home scene.
    void StartNewStory();
    /// Restarts the saved chapter, at home.
    void LoadProgress();
    void ResetStoryState();

    void DebugStartNewStoryAt(int cNum);
    void DebugStartDLCContent(int id, int cNum);

    StoryModController();
    ~StoryModController() override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<StoryModController>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    const std::vector<Chapter>& Chapters() const;
    std::vector<Chapter>& Chapters();
    const Chapter* CurrentChapter() const;
    /// Those of the expansions first.
    std::vector<const Chapter*> AllChapters() const;
    std::string CurrentStepName() const;
    void StartCurrentChapter();
    Routine GoOnWhenCoinsAreCounted(bool waitsForContinue);

    void SaveProgress();
    void CancelWaits();
    void CloseAllLocations();
    void RestoreOutfit();
    void StartStoryFrom(int chapter);
    /// Starts the next content block at home, when there is one.
    bool TryToContinueWithNextContent();
    void AssignContent(int id);
    bool AssignDLCContent(int id);
    void FinishStory();
    void LoadHome(bool behindClouds) const;

    /// Starts chapter `cNum` of the current content as if those before it were played.
    void DebugStartAt(int cNum);
    /// The last reward that the block's chapters up to `cNum` give; 1000 for none.
    int DebugFindLastReward(int cNum, int dlcID, bool openByPass);

    Ref<Location> currentLocation_;
    /// Equals the number of chapters once the content is finished.
    int chapterNumber_ = 0;
    int pauses_ = 0;
    int restarts_ = 0;
};

} // namespace wenla
