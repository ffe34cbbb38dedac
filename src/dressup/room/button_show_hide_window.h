/// Slides the room's side menu away, and back.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;

class ButtonShowHideWindow final : public Component {
public:
    /// Has the bool "Hide".
    Ref<Animator> anim;
    /// True while the menu is away.
    bool state = false;

    /// Dropped, and its callback with it, while the camera is moving.
    void PressButton(Callback<> OnComplite = {});

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ButtonShowHideWindow>& type);

private:
    void OnEnabled() override;
};

} // namespace wenla
