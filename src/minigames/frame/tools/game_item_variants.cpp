/*
 * Changes single steps of the base tool's return: two classes replace the routine, and one adds a
 * step before the ordinary return.
 */
#include "minigames/frame/tools/game_item_variants.h"

#include "engine/scene/world.h"
#include "engine/types/type_table.h"

namespace wenla {

Routine GameItemOnScrollDestroyOnBack::BackItemToScrollCor() {
    DestroyCopy();
    Land();
    // The co_await is also what makes this function a coroutine; without it there would be no
    // Routine to return.
    co_await NextFrame();
}

void GameItemOnScrollInstantiateTemplateOnBack::Describe(
    TypeTable<GameItemOnScrollInstantiateTemplateOnBack>& type) {
    type.Base<GameItemOnScroll>().Required("templateOnBack",
                                           &GameItemOnScrollInstantiateTemplateOnBack::templateOnBack);
}

void GameItemOnScrollInstantiateTemplateOnBack::BackItemToScroll() {
    // The position is read before the copy is destroyed. With no copy in hand nothing is spawned.
    if (dragItem) {
        World::InstantiateAt(*templateOnBack, dragItem->Position()).SetRotation(0);
        DestroyCopy();
    }
    GameItemOnScroll::BackItemToScroll();
}

Routine GameItemOnScrollReturnable::BackItemToScrollCor() {
    return FlyToButton(true);
}

} // namespace wenla
