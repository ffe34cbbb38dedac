/// The base of the components that do one thing when they are tapped.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

class Button;

class TapAction : public Component, public IClickHandler {
public:
    /// The button on its own object when not set. With no button at all, it takes taps on its object itself.
    Ref<Button> btn;

    virtual void Click() = 0;

    static void Describe(TypeTable<TapAction>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnPointerClick(const PointerEvent&) override;
};

} // namespace wenla
