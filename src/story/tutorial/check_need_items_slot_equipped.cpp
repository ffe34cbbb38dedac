#include "story/tutorial/check_need_items_slot_equipped.h"

#include "dressup/doll/doll.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "story/tutorial/tuto_part.h"

namespace wenla {

namespace {

bool WearsRole(const Doll& doll, TypeItem role) {
    for (const Ref<EquippableItem>& item : doll.GetEquipedPrefItems()) {
        if (Contains(item->typeItem, role)) {
            return true;
        }
    }
    return false;
}

} // namespace

void CheckNeedItemsSlotEquipped::NeedSlots::Describe(TypeTable<NeedSlots>& type) {
    type.Required("place", &NeedSlots::place).Required("needSlot", &NeedSlots::needSlot);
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
    hiding_.Stop();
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
    bool ready = true;
    for (const NeedSlots& need : needsSlots) {
        if (WearsRole(*GameDressUp::Instance->DollInGame(), need.needSlot)) {
            need.place->SetActive(false);
        } else {
            ready = false;
        }
    }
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
