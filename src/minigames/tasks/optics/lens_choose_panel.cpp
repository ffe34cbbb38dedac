/*
 * Lets one of several irises be chosen by button and, once the choice is accepted, adds a part to
 * the current cure sequence. A button and its irises share an index, and currentLens holds the
 * chosen one, or -1 before the first choice. Choosing swaps the irises shown and brings out the
 * accept button, which hides itself again when pressed.
 */
#include "minigames/tasks/optics/lens_choose_panel.h"

#include "engine/animation/animator.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

void LensChoosePanel::Describe(TypeTable<LensChoosePanel>& type) {
    using Self = LensChoosePanel;
    type.Required("defaultIrises", &Self::defaultIrises)
        .Required("irises", &Self::irises)
        .Required("selectButtons", &Self::selectButtons)
        .Required("acceptButton", &Self::acceptButton)
        .Required("animator", &Self::animator)
        .State("currentLens", &Self::currentLens)
        .Operation("OpenPanel", &Self::OpenPanel);
}

void LensChoosePanel::Validate(ContentCheck& check) const {
    animator->ExpectParameters(check, {"IsOpen"});
    // The press handler uses a button's index to look up its irises.
    check.Expect(irises.size() == selectButtons.size(), "needs one of irises for each of selectButtons");
}

void LensChoosePanel::OnStart() {
    for (int lens = 0; lens < Count(selectButtons); ++lens) {
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        selectButtons[lens]->onClick.Add(*this, [this, lens] { OnSelectButtonPressed(lens); });
    }
    acceptButton->onClick.Add(*this, &LensChoosePanel::Accept);
}

// The chosen lens's button stays the interface's selection, whatever else is pressed.
void LensChoosePanel::OnUpdate() {
    if (LensSelected()) {
        selectButtons.at(currentLens)->Select();
    }
}

void LensChoosePanel::OpenPanel() {
    if (Owner().IsActiveInWorld()) {
        animator->SetBool("IsOpen", true);
    }
}

void LensChoosePanel::OnSelectButtonPressed(int lens) {
    // The old irises go off before the new ones come on, so pressing the same button twice still
    // leaves them shown. On the first choice there are none to put away, and index -1 must not be
    // looked up.
    if (LensSelected()) {
        irises.at(currentLens)->SetActive(false);
    }
    defaultIrises->SetActive(false);
    currentLens = lens;
    irises.at(lens)->SetActive(true);
    acceptButton->Owner().SetActive(true);
}

void LensChoosePanel::Accept() {
    MiniGamesWithTable::inst()->CurrentCureSequence().AddPart(1);
    acceptButton->Owner().SetActive(false);
}

} // namespace wenla
