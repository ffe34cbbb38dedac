/*
 * Beginning a drag arms a flag, and the next drag event spends it on one click.
 */
#include "shell/input/drag_button.h"

#include "engine/types/content_check.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

void DragButton::Validate(ContentCheck& check) const {
    check.Expect(Get<Button>() && Get<UiImage>(), "a drag button needs a Button and a UiImage on its object");
}

void DragButton::OnStart() {
    myButton = Get<Button>();
    img = Get<UiImage>();
}

void DragButton::OnUpdate() {
    img->catchesPointer = myButton->interactable;
}

void DragButton::OnDrag(const PointerEvent&) {
    // The flag is cleared even if the button is not interactable, so enabling it in mid-drag
    // brings no late click.
    if (std::exchange(canDrag_, false) && myButton->interactable) {
        myButton->onClick.Raise();
    }
}

} // namespace wenla
