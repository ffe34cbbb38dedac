/// Ends the running tutorial at once.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class SkipTutorButton final : public Component {
public:
    /// Shown when it wakes, and hidden when it is pressed.
    std::vector<Ref<SceneObject>> deactivateObjects;

    void ClickButton();

    static void Describe(TypeTable<SkipTutorButton>& type);

private:
    void OnWake() override;
    void OnDestroyed() override;
};

} // namespace wenla
