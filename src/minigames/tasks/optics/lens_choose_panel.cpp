#include "minigames/tasks/optics/lens_choose_panel.h"

#include "dressup/choices/selectable_item.h"
#include "dressup/choices/story_mod_selector.h"
#include "engine/animation/animator.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

using StoryDoll::SelectableItem;
using StoryDoll::StoryModSelector;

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
    check.Expect(irises.size() == selectButtons.size(), "needs one of irises for each of selectButtons");
    for (const Ref<Button>& button : selectButtons) {
        check.Expect(button->Owner().ChildCount() > 0, "each of selectButtons needs a frame below it");
    }
}

void LensChoosePanel::OnStart() {
    for (int lens = 0; lens < Count(selectButtons); ++lens) {
        selectButtons[lens]->onClick.Add(*this, [this, lens] { OnSelectButtonPressed(lens); });
    }
    acceptButton->onClick.Add(*this, &LensChoosePanel::Accept);
}

void LensChoosePanel::OpenPanel() {
    if (Owner().IsActiveInWorld()) {
        animator->SetBool("IsOpen", true);
    }
}

void LensChoosePanel::OnSelectButtonPressed(int lens) {
    if (LensSelected()) {
        ShowLens(false);
    }
    defaultIrises->SetActive(false);
    currentLens = lens;
    ShowLens(true);
    acceptButton->Owner().SetActive(true);
    const Ref<SelectableItem> item = irises.at(lens)->Get<SelectableItem>();
    if (item && StoryModSelector::instance) {
        StoryModSelector::instance->SetSlot(item->slotType, *item);
    }
}

void LensChoosePanel::ShowLens(bool shown) const {
    irises.at(currentLens)->SetActive(shown);
    selectButtons.at(currentLens)->Owner().Child(0).SetActive(shown);
}

void LensChoosePanel::Accept() {
    acceptButton->Owner().SetActive(false);
    // A tap on the panel as it sinks would bring the button back, to count towards the next stage.
    for (const Ref<Button>& button : selectButtons) {
        button->SetInteractable(false);
    }
    animator->SetBool("IsOpen", false);
    MiniGamesWithTable::inst()->CurrentCureSequence().AddPart(1);
}

} // namespace wenla
