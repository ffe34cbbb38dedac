/// A tool whose copy moves, hides and returns by itself, through its `DedicatedControlledItem`.
#pragma once

#include "minigames/frame/tools/game_item_on_scroll.h"

namespace wenla {

class DedicatedControlledItem;

class GameItemOnScrollDedicated final : public GameItemOnScroll {
public:
    /// Gives the copy the size and place of the button's picture.
    bool needMatch = true;
    /// Nothing reads it.
    bool CameraViewCheck = false;

    Ref<DedicatedControlledItem> dedicatedItem;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void BackItemToScroll() override;
    /// Unlike a plain tool, it stays the tool in hand while it is hidden.
    void HideItemInGame(bool hidden) override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<GameItemOnScrollDedicated>& type);

private:
    Routine BackItemToScrollCor() override;
    void FaceTheWork();
};

} // namespace wenla
