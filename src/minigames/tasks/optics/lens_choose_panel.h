/// The panel on which she picks the colour of her contact lenses.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace wenla {

class Animator;
class Button;

class LensChoosePanel final : public Component {
public:
    /// Shown until the first choice.
    Ref<SceneObject> defaultIrises;
    /// One for each button.
    std::vector<Ref<SceneObject>> irises;
    std::vector<Ref<Button>> selectButtons;
    Ref<Button> acceptButton;
    /// Has the switch "IsOpen".
    Ref<Animator> animator;

    int currentLens = -1;

    bool LensSelected() const { return currentLens >= 0; }
    void OpenPanel();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<LensChoosePanel>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnSelectButtonPressed(int lens);
    void Accept();
};

} // namespace wenla
