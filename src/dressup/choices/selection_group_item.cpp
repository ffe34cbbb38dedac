/*
 * Joins the selector's slot at start, then shows or hides its variants each time that slot passes
 * it an id.
 */
#include "dressup/choices/selection_group_item.h"

#include "dressup/choices/selectable_item.h"
#include "dressup/choices/story_mod_selector.h"
#include "engine/types/type_table.h"

namespace wenla::StoryDoll {

void SelectionGroupItem::Describe(TypeTable<SelectionGroupItem>& type) {
    type.Required("slot", &SelectionGroupItem::slot).Field("items", &SelectionGroupItem::items);
}

void SelectionGroupItem::OnStart() {
    if (StoryModSelector::instance) {
        StoryModSelector::instance->AddTrackingGroup(slot, *this);
    }
}

void SelectionGroupItem::UpdateItem(int id) {
    // Only kNoChoice falls back to 0: an id that no variant carries, such as 7 among 0 to 2, hides
    // them all.
    const int shown = id == kNoChoice ? 0 : id;
    for (const Ref<SelectableItem>& item : items) {
        if (item) {
            item->Owner().SetActive(item->id == shown);
        }
    }
}

void SelectionGroupItem::RegisterChildren() {
    items = SelectableItem::NumberChildren(Owner(), slot);
}

} // namespace wenla::StoryDoll
