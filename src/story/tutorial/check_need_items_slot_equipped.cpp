/*
 * Compares what the doll wears with a list of required slots and lets the tutorial step end when
 * all are covered. Check decides whether she may leave: it shows the markers for a while and
 * relies on CheckReady to hide those already met and to finish the step. Both do their work only
 * while tutoDoScript is running.
 */
#include "story/tutorial/check_need_items_slot_equipped.h"

#include "dressup/doll/doll.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/core/lists.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "story/tutorial/tuto_part.h"

namespace wenla {

void CheckNeedItemsSlotEquipped::NeedSlots::Describe(TypeTable<NeedSlots>& type) {
    type.Required("place", &NeedSlots::place)
        .Required("needSlot", &NeedSlots::needSlot)
        .State("alreadyHave", &NeedSlots::alreadyHave);
}

void CheckNeedItemsSlotEquipped::Describe(TypeTable<CheckNeedItemsSlotEquipped>& type) {
    type.Required("needsSlots", &CheckNeedItemsSlotEquipped::needsSlots)
        .Required("tutoDoScript", &CheckNeedItemsSlotEquipped::tutoDoScript)
        .Operation("CheckFrom", &CheckNeedItemsSlotEquipped::Check);
}

Ref<CheckNeedItemsSlotEquipped> CheckNeedItemsSlotEquipped::Instance() {
    return World::Find<CheckNeedItemsSlotEquipped>();
}

bool CheckNeedItemsSlotEquipped::Check() {
    constexpr float kMarkerSeconds = 2;
    if (!tutoDoScript->iWork) {
        return true;
    }
    // An older timer would cut the new showing short: checks at 0 and 1.5 seconds would lose the
    // markers at 2 instead of 3.5.
    hiding_.Stop();
    // Shown first, because CheckReady then hides the markers of the needs that are met.
    ShowMarkers(true);
    if (CheckReady()) {
        return true;
    }
    hiding_ = CallAfter(kMarkerSeconds, [this] { ShowMarkers(false); });
    return false;
}

bool CheckNeedItemsSlotEquipped::CheckReady() {
    if (!tutoDoScript->iWork) {
        return false;
    }
    for (NeedSlots& need : needsSlots) {
        need.alreadyHave = false;
    }
    // A need is met once, however many worn items have its role.
    int met = 0;
    for (const Ref<EquippableItem>& item : GameDressUp::Instance->DollInGame()->GetDisplayedItemsList()) {
        for (const TypeItem role : item->typeItem) {
            // No early exit here: one item with several roles can meet several needs.
            for (NeedSlots& need : needsSlots) {
                if (need.needSlot != role) {
                    continue;
                }
                if (!need.alreadyHave) {
                    need.alreadyHave = true;
                    ++met;
                }
                need.place->SetActive(false);
            }
        }
    }
    // An empty list gives 0 == 0 and is ready at once.
    const bool ready = met == Count(needsSlots);
    if (ready) {
        tutoDoScript->ScriptEnd();
        GameDressUp::Instance->MoveCameraToDefault();
    }
    return ready;
}

void CheckNeedItemsSlotEquipped::ShowMarkers(bool shown) const {
    for (const NeedSlots& need : needsSlots) {
        need.place->SetActive(shown);
    }
}

} // namespace wenla
