/*
 * Makes the children of an object into a numbered list of variants, reusing the components that
 * are already there.
 */
#include "dressup/choices/selectable_item.h"

#include "dressup/wardrobe/equippable_item.h"
#include "engine/audio/sound_emitter.h"
#include "engine/types/type_table.h"

namespace wenla::StoryDoll {

void SelectableItem::Describe(TypeTable<SelectableItem>& type) {
    type.Field("id", &SelectableItem::id)
        .Field("slotType", &SelectableItem::slotType)
        .Field("soundAfterSelected", &SelectableItem::soundAfterSelected)
        .Field("correspondingItem", &SelectableItem::correspondingItem);
}

std::vector<Ref<SelectableItem>> SelectableItem::NumberChildren(SceneObject& parent, AvailableSlots slot) {
    std::vector<Ref<SelectableItem>> items;
    for (const Ref<SceneObject>& child : parent.Children()) {
        Ref<SelectableItem> item = child->Get<SelectableItem>();
        // A component already on the child keeps its own `slotType`; just the new ones get `slot`.
        if (!item) {
            item = child->Add<SelectableItem>();
            item->slotType = slot;
        }
        // The count before adding is the index, so the first gets 0. Reordering the children
        // therefore changes which variant a stored id means.
        item->id = Count(items);
        items.push_back(item);
    }
    return items;
}

} // namespace wenla::StoryDoll
