/// Offers nail designs two at a time.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Button;
class Sprite;

class FakeNailPanel final : public Component {
public:
    std::vector<Ref<Sprite>> nailImages;
    /// One for each image.
    std::vector<Ref<SceneObject>> nails;
    /// Two, each with the image that shows its design.
    std::vector<Ref<Button>> chooseButtons;
    Ref<SceneObject> okButton;

    int currentPanel = 0;
    Ref<SceneObject> chosenNails;

    int MaxNumber() const;
    void NextPanel() { ShowPage(currentPanel < MaxNumber() ? currentPanel + 1 : 0); }
    void PreviousPanel() { ShowPage(currentPanel > 0 ? currentPanel - 1 : MaxNumber()); }
    /// By the place of its button on the page.
    void ChooseNail(int place);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<FakeNailPanel>& type);

private:
    void OnStart() override;
    void ShowPage(int page);
};

} // namespace wenla
