/// Shows one of several objects, by the button that was tapped.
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
    /// Kept over the chosen button.
    Ref<SceneObject> selectionMark;

    int selected = -1;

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
