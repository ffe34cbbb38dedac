/*
 * Settles once, at start, whether the quest button can be used, and answers taps on it while it is
 * locked.
 */
#include "dressup/quests/style_button.h"

#include "dressup/room/game_dress_up.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

void StyleButton::Describe(TypeTable<StyleButton>& type) {
    type.Required("colorText", &StyleButton::colorText).Required("grayText", &StyleButton::grayText);
}

void StyleButton::Validate(ContentCheck& check) const {
    check.Expect(bool(Get<Button>()), "a StyleButton needs a Button on its object");
}

void StyleButton::OnStart() {
    // Outside the story the button is available at once, and the story controller's Instance is
    // not touched.
    const bool available =
        !StoryModController::InStoryMod() || StoryModController::Instance->CurrentProgressData.styleAvailable;
    colorText->SetActive(available);
    grayText->SetActive(!available);
    Get<Button>()->interactable = available;
}

void StyleButton::OnPointerClick(const PointerEvent&) {
    // An interactable button leaves the tap to its Button; a grey one brings up the room's
    // continue-play panel instead.
    if (!Get<Button>()->interactable) {
        GameDressUp::Instance->ShowPanelContinuePlay();
    }
}

} // namespace wenla
