/*
 * Takes an element's rectangle from `UiRect::AreaOf` for its owner.
 */
#include "engine/ui/ui_element.h"

#include "engine/ui/ui_rect.h"

namespace wenla {

Rect UiElement::Area() const {
    return UiRect::AreaOf(Owner());
}

} // namespace wenla
