/*
 * Keeps a row of markers for the styles the quest asks for and ticks those worn in the open
 * category. SetupStyleMarkers throws the old row away, copies trackMarker for each wanted style
 * and ends in UpdateMarkers, which sets the toggles. Both read the open category from the room's
 * bGM->activeGroup, so that must be set before the row is rebuilt.
 */
#include "dressup/quests/style_tracking_panel.h"

#include "dressup/quests/panel_style_show.h"
#include "dressup/quests/quest_system.h"
#include "dressup/room/buttons_groups_manager.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "dressup/wardrobe/formuls.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

void StyleTrackMarker::Describe(TypeTable<StyleTrackMarker>& type) {
    type.Required("toggle", &StyleTrackMarker::toggle)
        .Required("backGround", &StyleTrackMarker::backGround)
        .State("style", &StyleTrackMarker::style);
}

void StyleTrackMarker::Init(StyleSlots shown) {
    style = shown;
    backGround->color = Formuls::GetColorByStyle(style);
    // Inactive pictures are searched too, since those that do not match are switched off here and
    // a second Init must find them again.
    for (const Ref<StylePanelSelf>& picture : Owner().FindAllBelow<StylePanelSelf>(Search::IncludeInactive)) {
        picture->Owner().SetActive(picture->slot == style);
    }
}

void StyleTrackMarker::UpdateMarker(bool isActive) const {
    toggle->SetOn(isActive);
}

void StyleTrackingPanel::Describe(TypeTable<StyleTrackingPanel>& type) {
    type.Required("styleButtonContainer", &StyleTrackingPanel::styleButtonContainer)
        .Required("trackMarker", &StyleTrackingPanel::trackMarker)
        .State("currentSlot", &StyleTrackingPanel::currentSlot);
}

void StyleTrackingPanel::SetupStyleMarkers() {
    const GameDressUp& room = *GameDressUp::Instance;
    const Ref<EquippableItemGroup> open = room.bGM->activeGroup;
    // With no category open, the row shows the styles of the quest as a whole.
    const std::vector<StyleSlots> wanted =
        open ? room.questSystem->StylesWantedIn(open->groupSlot) : room.questSystem->GetQuestStyles();
    // The list is emptied before its markers are destroyed, so it does not hold on to destroyed
    // ones.
    for (const Ref<StyleTrackMarker>& marker : std::exchange(markers, {})) {
        marker->Owner().DestroyNow();
    }
    for (const StyleSlots style : wanted) {
        StyleTrackMarker& marker = World::Instantiate(*trackMarker, styleButtonContainer);
        marker.Init(style);
        // Switches the copy on even if the template is kept inactive.
        marker.Owner().SetActive(true);
        markers.emplace_back(marker);
    }
    UpdateMarkers();
}

void StyleTrackingPanel::UpdateMarkers() const {
    const Ref<EquippableItemGroup> open = GameDressUp::Instance->bGM->activeGroup;
    // Worn styles are asked for by slot, so with no open group there is nothing to compare and the
    // toggles stay as they are.
    if (!open) {
        return;
    }
    const std::vector<StyleSlots> worn = GameDressUp::Instance->GetStylesInSlot(open->groupSlot);
    for (const Ref<StyleTrackMarker>& marker : markers) {
        marker->UpdateMarker(Contains(worn, marker->style));
    }
}

} // namespace wenla
