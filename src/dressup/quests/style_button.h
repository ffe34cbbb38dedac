/// The room's quest button, which is grey until the story has told her about styles.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

class Button;

/// The button is on its own object, so that both hear a tap.
class StyleButton final : public Component, public IClickHandler {
public:
    /// Its two looks.
    Ref<SceneObject> colorText;
    Ref<SceneObject> grayText;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<StyleButton>& type);

private:
    void OnStart() override;
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace wenla
