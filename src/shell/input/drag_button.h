/// Makes the button of its object click when a drag begins on it, too.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

class Button;
class UiImage;

class DragButton : public Component, public IDragHandler {
public:
    void Validate(ContentCheck& check) const override;

protected:
    void OnStart() override;
    /// The image catches the pointer only while the button is interactable.
    void OnUpdate() override;

    Ref<Button> myButton;
    Ref<UiImage> img;

private:
    void OnBeginDrag(const PointerEvent&) override { canDrag_ = true; }
    void OnDrag(const PointerEvent&) override;

    bool canDrag_ = false;
};

} // namespace wenla
