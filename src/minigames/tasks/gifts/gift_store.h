/// The gift store. It starts no forced tasks, and its finish show does not raise `onMiniGameFinished`.
#pragma once

#include "minigames/tasks/controllers/salon_controller.h"

namespace wenla {

class Box;
class Present;

class GiftStore final : public SalonController {
public:
    static inline Ref<GiftStore> giftStoreInstance;

    /// The box that is put on the table takes its place.
    Ref<Box> box;
    /// Their prices show while the wallet is held.
    std::vector<Ref<Present>> presents;
    Ref<SceneObject> presentsPatrent;
    /// Switched on when a page of tools has been used.
    Ref<SceneObject> nextWindow;

    /// Begins that stage, without ending the current one.
    void GoToStage(int index);
    void ShowPressentPrice();
    void HidePressentPrice();

    static void Describe(TypeTable<GiftStore>& type);

private:
    void OnWake() override;
    void OnPointerDownEvent(GameItemOnScroll& tool) override;
    void OnPointerUpEvent(GameItemOnScroll& tool) override;
    void NextStep() override;
    Routine FinishingMiniGame() override;
};

} // namespace wenla
