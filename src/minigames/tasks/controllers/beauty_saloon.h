/// The salons for brows, eyes and lips.
#pragma once

#include "minigames/frame/tray/stage_change_helper.h"
#include "minigames/tasks/controllers/salon_controller.h"

namespace wenla {

class MakeUpWindow;

/// Unless `dontCloseEyeOnCure`, she keeps her eyes shut while a tool is in hand.
class BeautySaloon final : public DragSalonController {
public:
    /// The make-up window turns the page after its first stage.
    int PagesTurnedByCode() const override;
    void Validate(ContentCheck& check) const override;

private:
    void OnPointerDownEvent(GameItemOnScroll& tool) override;
    void OnPointerUpEvent(GameItemOnScroll& tool) override;
    void NextStep() override;
    Routine FinishingMiniGame() override;
};

/// Can bring up the make-up window with the next page of the tray.
class BeautySaloonStageChangeHelper final : public StageChangeHelper {
public:
    Ref<MakeUpWindow> makeUpPanel;
    bool activateMakeUpNext = false;

    void ActivateMakeUpOnNextStage() { activateMakeUpNext = true; }
    void ChangeStage(int frame) override;

    static void Describe(TypeTable<BeautySaloonStageChangeHelper>& type);
};

} // namespace wenla
