/// Runs the heroine's room, in the story and in free dress-up, and leads out of it.
#pragma once

#include "dressup/wardrobe/slot.h"
#include "dressup/wardrobe/style_slots.h"
#include "engine/assets/address.h"
#include "engine/scene/component.h"
#include "shell/save/game_type.h"
#include "shell/util/scene_routine_host.h"
#include "story/tutorial/tutor_name.h"

namespace wenla {

class BackToCityButton;
class BackgroundSelector;
class ButtonShowHideWindow;
class ButtonsGroupsManager;
class ButtonsWardrobeManager;
class CheckItemComplect;
class ColorPanel;
class ColorizedSprite;
class CutSceneFollowActivation;
class DialogRateGame;
class Doll;
class EquippableItem;
class GroupIconGetter;
class IAdsService;
class PanelUnEquip;
class PanelUnderWearVisible;
class QuestSystem;
class SoundClip;
class StyleTrackingPanel;
class TouchScreen;
class TutorialTMP;
class WindowsManager;

class GameDressUp final : public Component {
public:
    WENLA_NESTED_ENUM(ModelShowButtonState, LockedByStoryProgress, ForcedToOtherLocation, RewardReady,
                      Available)

    static constexpr const char* kScene = "HouseYonnaGameDressUp";

    /// None outside the room.
    static inline Ref<GameDressUp> Instance;

    /// The list of categories, and the list of one category's items.
    Ref<ButtonsGroupsManager> bGM;
    Ref<ButtonsWardrobeManager> bWM;
    Ref<StyleTrackingPanel> styleTrackPanel;
    Ref<TouchScreen> touchScreen;
    Ref<QuestSystem> questSystem;
    Ref<PanelUnEquip> popupUnequipQ;
    Ref<ColorPanel> colorPanel;
    Ref<CheckItemComplect> checkComplect;
    Ref<GroupIconGetter> groupIconGetter;
    Ref<TutorialTMP> tutorialCaller;
    Ref<ButtonShowHideWindow> slideButton;
    /// The show's button, usable and greyed.
    Ref<SceneObject> fashionShowActive;
    Ref<SceneObject> fashionShowNoActive;
    Ref<BackToCityButton> buttonBackCity;
    Ref<PanelUnderWearVisible> nakedPanel;
    Ref<WindowsManager> panelSameItems;
    Ref<WindowsManager> storyNotComlitedPanel;
    Ref<WindowsManager> panelNoHaveModey;
    Ref<WindowsManager> panelContinuePlay;
    Ref<DialogRateGame> panelRateGame;
    Ref<BackgroundSelector> bgSelector;
    std::vector<Ref<CutSceneFollowActivation>> interfaceCutSceneFollowers;
    /// Open from the story's start, and left out of the lists in free dress-up.
    std::vector<Ref<EquippableItem>> itemsOpenedinitially;
    Ref<SceneObject> blockScreen;
    Ref<SceneObject> btnColor;
    Address<SoundClip> dressUpSound;
    /// Hidden in story mode: the story button would load the saved story again under her.
    std::vector<Ref<SceneObject>> onlyInFreeDressUp;

    GameType gameType = GameType::FreeDressUp;
    bool tutorStarted = false;
    /// The show's tutorial greys the items that lack the quest's styles.
    bool showItemsWithNeedStyles = false;

    /// For routines that must outlive the object that starts them, in any scene.
    static SceneRoutineHost& corRunner() { return SceneRoutineHost::Current(); }
    /// 0 for a tall phone, up to 1 for a screen of 3:4 or wider.
    static float GetScreenModeficator();

    Ref<Doll> DollInGame();
    bool inSecondTutor() const { return tutorStarted && showItemsWithNeedStyles; }
    /// Rates and saves the doll's outfit, and refreshes what depends on it.
    void CheckOutfit();
    /// The styles of the worn items whose first slot that is.
    std::vector<StyleSlots> GetStylesInSlot(Slot slot);

    void StartStoryTutor(TutorName tutor);
    void HelpToExit() const;
    void PressGroupSlideButton() const;
    /// Slides the side menu away first, if it is there.
    void SlideMenueButtonsAndDo(Callback<> OnComplite) const;
    void MoveCameraToDefault() const;
    void ButtonShowActive(bool active) const;
    void ShowButtonColor(bool flag) const;
    void SetBlockScreen(bool flag) const { blockScreen->SetActive(flag); }
    void UnlockFashionShowWithAnim();
    /// Kept for the scene's older alert button, which no longer warns of anything.
    void GoToModelShowAlert() const {}

    void ShowPanelContinuePlay() const;
    void ShowPanelNoHaveMoney(Callback<> onPanelShow) const;
    void ShowNackedPanel() const;
    void ShowSameItemsPanel() const;
    void ShowPanelUnequip(EquippableItem& unequippedItem) const;

    // The room's buttons.
    void PressFashionShow();
    void PressButtonGoCity();
    void ColorItemUse();
    void ResetDollItems();
    void StartStory();

    void StartCompetitionGame(GameType gType);

    static void Describe(TypeTable<GameDressUp>& type);

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void InitDressUp();
    Routine StartingDressUp();
    void StartDressUp();
    void StartGameWithDoll(GameType gType);
    void CheckModelShowAvailability();
    void ConfirmFailedAttempt() { downloadAttemptFailed_ = true; }

    void HandleOnTouchDownEvent(Vec2 tapPos);
    bool CanUnequipItemWithoutReplacement(const Ref<EquippableItem>& copy);

    /// Of the item that was put on or selected last; none if that is gone or has no such part.
    Ref<ColorizedSprite> ColorablePart();

    void HideInterface();
    void ShowInterface();
    void LeaveForModelShow();
    void CreateModelShowSeq();
    void SaveModelShowSet();
    void LoadRoadMap() const;

    Ref<IAdsService> ads_;
    Ref<Doll> doll_;
    ModelShowButtonState modelShowButtonState_ = ModelShowButtonState::LockedByStoryProgress;
    bool rateWindowShown_ = false;
    bool movingToModelShow_ = false;
    bool downloadAttemptFailed_ = false;
};

} // namespace wenla
