/*
 * Hides every variant, then shows the one with the stored id, which it reads through a static
 * method and so without a selector instance.
 */
#include "dressup/choices/story_mod_corresponding_group.h"

#include "dressup/choices/selectable_item.h"
#include "dressup/choices/story_mod_selector.h"
#include "engine/types/type_table.h"

namespace wenla::StoryDoll {

void StoryModCorrespondingGroup::Describe(TypeTable<StoryModCorrespondingGroup>& type) {
    type.Required("slot", &StoryModCorrespondingGroup::slot)
        .Required("items", &StoryModCorrespondingGroup::items);
}

void StoryModCorrespondingGroup::ShowChoice() const {
    const int id = StoryModSelector::GetItemIDInSlot(slot);
    Ref<SelectableItem> chosen;
    // The first of two equal ids wins. An id that matches none falls back to the first item, so
    // the list needs at least one.
    for (const Ref<SelectableItem>& item : items) {
        item->Owner().SetActive(false);
        if (!chosen && item->id == id) {
            chosen = item;
        }
    }
    (chosen ? chosen : items.at(0))->Owner().SetActive(true);
}

void StoryModCorrespondingGroup::RegisterChildren() {
    items = SelectableItem::NumberChildren(Owner(), slot);
}

} // namespace wenla::StoryDoll
