/// The first screen after the boot, and the hub that the player comes back to.
#pragma once

#include "engine/assets/address.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace wenla {

class Animator;
class DailyEvent;
class DailyRewardPanel;
class IDailyEventsService;
class OrderHandler;
class SoundClip;
class UiText;
class WindowsManager;

class MainMenu final : public Component {
public:
    /// How many menus have started in this run.
    static inline RunValue<int> RunCount;

    Ref<SceneObject> menuUI;
    /// With the states "Show" and "Idle", and the trigger "Show".
    Ref<Animator> menuUIAnimator;
    Address<SoundClip> menuSound;
    /// Asks before a new story replaces the saved one.
    Ref<WindowsManager> newStoryPanel;
    Ref<DailyRewardPanel> dailyRewardPanel;
    /// Shows developers the saved progress.
    Ref<UiText> textTest;
    /// There only with a saved story.
    Ref<SceneObject> continueStoryBtn;

    void ShowMenu(bool needAnimation);
    void ContinueStory();
    /// Asks first when there is a saved story.
    void StartNewStoryBtn();
    void StartNewStory();
    void FreeDressUp();
    void GiveDailyReward(const DailyEvent& dailyEvent);
    void RateGame();
    void MoreGame();

    // For developers.
    void TestDilyReward();
    void ClearPrefs();
    void SaloonTests();
    void ChangeTimeScale() {}

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<MainMenu>& type);

private:
    void OnStart() override;
    void OnDestroyed() override;
    void ShowSavedStory() const;

    Ref<OrderHandler> orderHandler_;
    Ref<IDailyEventsService> dailyEventsService_;
};

} // namespace wenla
