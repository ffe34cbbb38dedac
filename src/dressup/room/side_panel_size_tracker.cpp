/*
 * Sets a panel's height to what its parent has left after the visible neighbours, and lets a
 * helper ask for this again when its object is enabled or disabled.
 */
#include "dressup/room/side_panel_size_tracker.h"

#include "engine/types/type_table.h"
#include "engine/ui/ui_rect.h"

namespace wenla {

void SidePanelSizeTracker::Describe(TypeTable<SidePanelSizeTracker>& type) {
    type.Required("parent", &SidePanelSizeTracker::parent)
        .Required("myRect", &SidePanelSizeTracker::myRect)
        .Field("objectsToTrack", &SidePanelSizeTracker::objectsToTrack)
        .Operation("UpdateSize", &SidePanelSizeTracker::UpdateSize);
}

// With a parent 1000 high and neighbours of 200, 150 and a hidden 300, the panel gets 650. Its
// width is kept, and empty entries are skipped.
void SidePanelSizeTracker::UpdateSize() const {
    float height = parent->Height();
    for (const Ref<UiRect>& neighbour : objectsToTrack) {
        if (neighbour && neighbour->Owner().IsActiveInWorld()) {
            height -= neighbour->Height();
        }
    }
    myRect->SetSizeDelta(myRect->SizeDelta().WithY(height));
}

void SidePanelTrackerHelper::Describe(TypeTable<SidePanelTrackerHelper>& type) {
    type.Required("myTrackers", &SidePanelTrackerHelper::myTrackers);
}

void SidePanelTrackerHelper::UpdateMyTrackers() const {
    for (const Ref<SidePanelSizeTracker>& tracker : myTrackers) {
        if (tracker) {
            tracker->UpdateSize();
        }
    }
}

} // namespace wenla
