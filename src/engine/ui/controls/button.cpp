/*
 * Sends taps and the named `Click` operation through one check, so an unusable button neither
 * sounds nor raises `onClick`.
 */
#include "engine/ui/controls/button.h"

#include "engine/types/type_table.h"

namespace wenla {

void Button::Describe(TypeTable<Button>& type) {
    type.Base<Control>().Field("onClick", &Button::onClick).Operation("Click", &Button::Click);
}

void Button::Click() {
    if (!IsUsable()) {
        return;
    }
    PlaySound();
    onClick.Raise();
}

} // namespace wenla
