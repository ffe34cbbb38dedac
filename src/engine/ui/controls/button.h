/// Raises `onClick` when it is tapped.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace wenla {

class Button final : public Control, public IClickHandler {
public:
    /// Raising it from code runs the listeners whatever state the button is in.
    Event<> onClick;

    /// As a tap would: only if it is usable, and with its sound.
    void Click();

    static void Describe(TypeTable<Button>& type);

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

} // namespace wenla
