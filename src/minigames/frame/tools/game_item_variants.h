/// Tools that go back to the tray in ways of their own.
#pragma once

#include "minigames/frame/tools/game_item_on_scroll.h"

namespace wenla {

/// The copy vanishes instead of flying.
class GameItemOnScrollDestroyOnBack final : public GameItemOnScroll {
    Routine BackItemToScrollCor() override;
};

/// The copy turns into something else where it is let go.
class GameItemOnScrollInstantiateTemplateOnBack final : public GameItemOnScroll {
public:
    Ref<SceneObject> templateOnBack;

    void BackItemToScroll() override;
    static void Describe(TypeTable<GameItemOnScrollInstantiateTemplateOnBack>& type);
};

/// Sets off at once, but waits for as long as a task keeps it hidden.
class GameItemOnScrollReturnable final : public GameItemOnScroll {
    Routine BackItemToScrollCor() override;
};

} // namespace wenla
