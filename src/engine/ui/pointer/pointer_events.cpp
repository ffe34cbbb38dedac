/*
 * Exposes each pointer event under a name that content can bind; the handler overrides in the
 * class raise these same events, so a new one needs both.
 */
#include "engine/ui/pointer/pointer_events.h"

#include "engine/types/type_table.h"

namespace wenla {

void PointerEvents::Describe(TypeTable<PointerEvents>& type) {
    type.Field("onDown", &PointerEvents::onDown)
        .Field("onUp", &PointerEvents::onUp)
        .Field("onClick", &PointerEvents::onClick)
        .Field("onBeginDrag", &PointerEvents::onBeginDrag)
        .Field("onDrag", &PointerEvents::onDrag)
        .Field("onEndDrag", &PointerEvents::onEndDrag)
        .Field("onEnter", &PointerEvents::onEnter)
        .Field("onExit", &PointerEvents::onExit);
}

} // namespace wenla
