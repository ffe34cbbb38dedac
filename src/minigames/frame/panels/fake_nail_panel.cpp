/*
 * Pages through nail designs and shows the chosen one. Two fixed buttons serve all pages: ShowPage
 * swaps their images, and ChooseNail combines the page with the button's place to find the design.
 * nails and nailImages share that index, so they must stay in step. The choice is kept apart from
 * the page, so turning pages does not change it.
 */
#include "minigames/frame/panels/fake_nail_panel.h"

#include "dressup/choices/story_mod_selector.h"
#include "engine/render/sprite.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

using StoryDoll::AvailableSlots;
using StoryDoll::StoryModSelector;

namespace {

constexpr int kPerPage = 2;

} // namespace

void FakeNailPanel::Describe(TypeTable<FakeNailPanel>& type) {
    type.Required("nailImages", &FakeNailPanel::nailImages)
        .Required("nails", &FakeNailPanel::nails)
        .Required("chooseButtons", &FakeNailPanel::chooseButtons)
        .Required("okButton", &FakeNailPanel::okButton)
        .State("currentPanel", &FakeNailPanel::currentPanel)
        .Operation("NextPanel", &FakeNailPanel::NextPanel)
        .Operation("PreviousPanel", &FakeNailPanel::PreviousPanel);
}

void FakeNailPanel::Validate(ContentCheck& check) const {
    check.Expect(Count(chooseButtons) == kPerPage, "there must be two chooseButtons");
    // An odd count would leave a last design that no page reaches, since MaxNumber rounds down.
    check.Expect(nails.size() == nailImages.size() && Count(nails) % kPerPage == 0,
                 "there must be as many nails as nailImages, two for each page");
}

int FakeNailPanel::MaxNumber() const {
    // The last page, counted from 0: six images make three pages and give 2. NextPanel and
    // PreviousPanel wrap around at this number.
    return Count(nailImages) / kPerPage - 1;
}

void FakeNailPanel::OnStart() {
    for (int place = 0; place < kPerPage; ++place) {
        chooseButtons.at(place)->onClick.Add(*this, [this, place] { ChooseNail(place); });
    }
    ShowPage(currentPanel);
}

void FakeNailPanel::ShowPage(int page) {
    currentPanel = page;
    for (int place = 0; place < kPerPage; ++place) {
        // Page 1 shows images 2 and 3.
        chooseButtons.at(place)->Get<UiImage>()->sprite = nailImages.at(page * kPerPage + place);
    }
}

void FakeNailPanel::ChooseNail(int place) {
    const int id = currentPanel * kPerPage + place;
    // Nothing is hidden on the first choice. Choosing the same nail again hides it and shows it
    // once more below.
    if (chosenNails) {
        chosenNails->SetActive(false);
    }
    chosenNails = nails.at(id);
    chosenNails->SetActive(true);
    okButton->SetActive(true);
    if (StoryModSelector::instance) {
        StoryModSelector::instance->SetSlot(AvailableSlots::Nails, id);
    }
}

} // namespace wenla
