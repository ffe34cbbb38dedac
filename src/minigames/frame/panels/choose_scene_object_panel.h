/// Shows one of several objects, by the button that was tapped, and keeps that button the interface's
/// current selection.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Button;

class ChooseSceneObjectPanel final : public Component {
public:
    /// One for each button below `buttonContainer`.
    std::vector<Ref<SceneObject>> objectsToChoose;
    Ref<SceneObject> buttonContainer;
    Ref<SceneObject> okButton;

    int selected = -1;
    /// Those below `buttonContainer`, inactive ones too, collected when it starts.
    std::vector<Ref<Button>> buttons;

    void SelectSceneObject(int number);
    void ClosePanel();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ChooseSceneObjectPanel>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    std::vector<Ref<Button>> Buttons() const;
};

} // namespace wenla
