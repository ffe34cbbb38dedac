/// Lets content bind operations to the pointer events of an object, in the interface or in the world.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

/// It takes every press and drag that reaches it, bound or not.
class PointerEvents final : public Component,
                            public IPressHandler,
                            public IClickHandler,
                            public IDragHandler,
                            public IHoverHandler {
public:
    Event<> onDown;
    Event<> onUp;
    Event<> onClick;
    Event<> onBeginDrag;
    Event<> onDrag;
    Event<> onEndDrag;
    Event<> onEnter;
    Event<> onExit;

    static void Describe(TypeTable<PointerEvents>& type);

private:
    void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }
    void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }
    void OnBeginDrag(const PointerEvent&) override { onBeginDrag.Raise(); }
    void OnDrag(const PointerEvent&) override { onDrag.Raise(); }
    void OnEndDrag(const PointerEvent&) override { onEndDrag.Raise(); }
    void OnPointerEnter(const PointerEvent&) override { onEnter.Raise(); }
    void OnPointerExit(const PointerEvent&) override { onExit.Raise(); }
};

} // namespace wenla
