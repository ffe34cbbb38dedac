/*
 * Copies a pattern button into a list, then names, shows and labels the copy.
 */
#include "shell/dev/list_button.h"

#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {

Button& AddListButton(const Button& pattern, SceneObject& list, const std::string& label) {
    Button& button = World::Instantiate(pattern, list);
    button.Owner().SetName(label);
    // A hidden pattern still gives a visible button.
    button.Owner().SetActive(true);
    button.Owner().FindBelow<UiText>()->SetText(label);
    return button;
}

} // namespace wenla
