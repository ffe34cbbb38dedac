/// A panel in the game world that opens and closes by the bool "IsOpen" of its object's animator.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;

class WorldWindow : public Component {
public:
    /// Replaced by the animator of its own object when it wakes.
    Ref<Animator> openCloseAnimator;
    /// Seconds from closing until its object is deactivated.
    float closeSpeed = 1;

    void OpenWindow();
    void CloseWindow();
    /// Unless it has been opened again.
    void DisablePanel();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<WorldWindow>& type);

protected:
    void OnWake() override;
};

} // namespace wenla
