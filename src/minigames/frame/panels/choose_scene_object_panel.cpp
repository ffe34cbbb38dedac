/*
 * Shows one object out of a list according to the button pressed. OnStart collects the buttons and
 * binds each to its index, which is also the index into objectsToChoose, so both lists must have
 * the same length and order. From the first choice on, selected holds that index and OnUpdate
 * keeps the button selected.
 */
#include "minigames/frame/panels/choose_scene_object_panel.h"

#include "engine/animation/animator.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"

namespace wenla {

void ChooseSceneObjectPanel::Describe(TypeTable<ChooseSceneObjectPanel>& type) {
    using Self = ChooseSceneObjectPanel;
    type.Required("objectsToChoose", &Self::objectsToChoose)
        .Required("buttonContainer", &Self::buttonContainer)
        .Required("okButton", &Self::okButton)
        .State("selected", &Self::selected)
        .Operation("SelectSceneObject", &Self::SelectSceneObject)
        .Operation("ClosePanel", &Self::ClosePanel);
}

void ChooseSceneObjectPanel::Validate(ContentCheck& check) const {
    check.Expect(Buttons().size() == objectsToChoose.size(),
                 "there must be one button for each object to choose");
}

std::vector<Ref<Button>> ChooseSceneObjectPanel::Buttons() const {
    return buttonContainer->FindAllBelow<Button>(Search::IncludeInactive);
}

void ChooseSceneObjectPanel::OnStart() {
    buttons = Buttons();
    for (int number = 0; number < Count(buttons); ++number) {
        buttons[number]->onClick.Add(*this, [this, number] { SelectSceneObject(number); });
    }
}

// A press elsewhere takes the selection away; the pick stays highlighted all the same.
void ChooseSceneObjectPanel::OnUpdate() {
    // The -1 that stands for no choice must not reach at, which would throw.
    if (selected >= 0) {
        buttons.at(selected)->Select();
    }
}

void ChooseSceneObjectPanel::SelectSceneObject(int number) {
    // On the first choice selected takes the new number early, so that the hiding below has a
    // valid index. A first press on 2 hides object 2 and shows it again; a later press on 0 hides
    // 2 and shows 0.
    if (selected < 0) {
        okButton->SetActive(true);
        selected = number;
    }
    objectsToChoose.at(selected)->SetActive(false);
    selected = number;
    objectsToChoose.at(number)->SetActive(true);
}

void ChooseSceneObjectPanel::ClosePanel() {
    if (const Ref<Animator> animator = Get<Animator>()) {
        animator->SetBool("IsOpen", false);
    }
    // The buttons are only made unresponsive; selected and the shown object stay as they are.
    for (const Ref<Button>& button : buttons) {
        button->interactable = false;
    }
}

} // namespace wenla
