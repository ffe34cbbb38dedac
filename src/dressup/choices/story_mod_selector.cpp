/*
 * Runs the choices of a salon visit: each one goes to the device settings first, then to the
 * matching slot, its groups and the listeners. OnStart shows the defaults and replaces them, where
 * a slot asks for it, with what the heroine's record or the settings hold. SetSelectedItemsForDoll
 * ends the visit by writing the choices to her record. The flag outfitDue_ spans the time between,
 * and governs both the reading and the writing of that record.
 */
#include "dressup/choices/story_mod_selector.h"

#include "dressup/choices/selectable_item.h"
#include "dressup/choices/selection_group_item.h"
#include "dressup/doll/doll_data.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "shell/save/prefs.h"
#include "shell/util/singleton.h"
#include "story/engine/story_mod_controller.h"

namespace wenla::StoryDoll {

namespace {

std::optional<DollData> HeroineOutfit() {
    const Ref<StoryModController> story = StoryModController::Instance;
    return story ? Prefs::GetDollSavedData(story->mainCharacterId) : std::nullopt;
}

void StoreChoice(AvailableSlots slotType, int id) {
    // The enum name is the key, so an enumerator that is renamed loses what was stored under its
    // old name.
    Device::Settings().SetInt(EnumName(slotType), id);
}

} // namespace

void StoryModSelector::Describe(TypeTable<StoryModSelector>& type) {
    type.Field("slots", &StoryModSelector::slots)
        .Field("onSlotUpdate", &StoryModSelector::onSlotUpdate)
        .Operation("SetSelectedItemsForDoll", &StoryModSelector::SetSelectedItemsForDoll)
        .Operation("LoadSlot", &StoryModSelector::LoadSlot)
        .Operation("EnableSlot", &StoryModSelector::EnableSlot)
        .Operation("DisableSlot", &StoryModSelector::DisableSlot);
}

void StoryModSelector::Validate(ContentCheck& check) const {
    std::vector<AvailableSlots> types;
    for (const Slot& slot : slots) {
        // Find and Slot::SetItem both stop at the first match, so a second slot of the same type,
        // or a second variant with the same id, could not be reached through them.
        check.Expect(!Contains(types, slot.slotType), "the slot {} is listed twice", slot.slotType);
        types.push_back(slot.slotType);
        std::vector<int> ids;
        for (const Ref<SelectableItem>& item : slot.possibleItems) {
            check.Expect(!Contains(ids, item->id), "two variants of {} have the id {}", slot.slotType,
                         item->id);
            ids.push_back(item->id);
        }
    }
}

void StoryModSelector::OnWake() {
    if (!ClaimSingleton(instance, *this)) {
        Log::Error("Multiple singleton initialization");
    }
}

void StoryModSelector::OnStart() {
    if (const Ref<MiniGamesWithTable> table = MiniGamesWithTable::inst()) {
        table->onMiniGameFinished.Add(*this, &StoryModSelector::SetSelectedItemsForDoll);
    }
    // Must come before the loop, since LoadSlot looks at her record only while this is set.
    outfitDue_ = true;
    for (Slot& slot : slots) {
        // A default is shown but not stored, so the settings still tell a real choice from none.
        slot.currentItem = slot.defaultItem;
        if (slot.defaultItem) {
            slot.UpdateSlot(slot.defaultItem->id);
        }
        for (const Ref<SelectableItem>& item : slot.possibleItems) {
            item->slotType = slot.slotType;
        }
        if (slot.loadOnStart) {
            LoadSlot(slot.slotType);
            // SetItem tells only the groups, so a variant that no group shows has to be switched
            // on here.
            slot.ActiveCurrentItem(true);
        }
    }
}

Slot* StoryModSelector::Find(AvailableSlots slotType) {
    for (Slot& slot : slots) {
        if (slot.slotType == slotType) {
            return &slot;
        }
    }
    return nullptr;
}

void StoryModSelector::SetSlot(AvailableSlots slotType, int id) {
    StoreChoice(slotType, id);
    if (Slot* slot = Find(slotType)) {
        slot->SetItem(id);
        onSlotUpdate.Raise(*slot);
    }
}

void StoryModSelector::SetSlot(AvailableSlots slotType, SelectableItem& item) {
    StoreChoice(slotType, item.id);
    if (Slot* slot = Find(slotType)) {
        // Takes the item as given, without a search by id, so it need not be among possibleItems.
        slot->currentItem = item;
        slot->UpdateSlot(item.id);
        onSlotUpdate.Raise(*slot);
    }
}

void StoryModSelector::SetSelectedItemsForDoll() {
    // The flag falls even if there turns out to be no outfit to write, so a later call does
    // nothing in that case too.
    if (!std::exchange(outfitDue_, false)) {
        return;
    }
    // Read now, since a story step may have added to it during the visit.
    if (std::optional<DollData> outfit = HeroineOutfit()) {
        for (const Slot& slot : slots) {
            slot.SetCorrespondingItems(*outfit);
        }
        Prefs::SaveDollData(*outfit);
    }
}

void StoryModSelector::LoadSlot(AvailableSlots slotType) {
    Slot* slot = Find(slotType);
    if (!slot) {
        return;
    }
    // What she wears overrules the settings by being stored in them first: with 2 in the settings
    // and variant 4 on her, 4 is stored, read back and set. Once the visit's choices are written,
    // the settings alone decide. If neither source has a choice, the slot keeps its default.
    if (const std::optional<DollData> outfit = outfitDue_ ? HeroineOutfit() : std::nullopt) {
        if (const int worn = slot->LoadCorrespondingItem(*outfit); worn != kNoChoice) {
            StoreChoice(slotType, worn);
        }
    }
    if (const int id = GetItemIDInSlot(slotType); id != kNoChoice) {
        slot->SetItem(id);
    }
}

void StoryModSelector::AddTrackingGroup(AvailableSlots slotType, SelectionGroupItem& group) {
    Slot* slot = Find(slotType);
    if (!slot || Contains(slot->trackingGroups, &group)) {
        return;
    }
    slot->trackingGroups.emplace_back(group);
    // A group that registers after OnStart has missed UpdateSlot and catches up here. Without
    // loadOnStart it stays as the scene has it until the next choice.
    if (slot->loadOnStart) {
        group.UpdateItem(slot->currentID);
    }
}

void StoryModSelector::EnableSlot(AvailableSlots slotType) {
    if (const Slot* slot = Find(slotType)) {
        slot->ActiveCurrentItem(true);
    }
}

void StoryModSelector::DisableSlot(AvailableSlots slotType) {
    if (const Slot* slot = Find(slotType)) {
        slot->ActiveCurrentItem(false);
    }
}

Ref<SceneObject> StoryModSelector::GetSceneObjectInSlot(AvailableSlots slotType, bool returnDefault) {
    const Slot* slot = Find(slotType);
    if (!slot) {
        return {};
    }
    const Ref<SelectableItem> item =
        slot->currentItem || !returnDefault ? slot->currentItem : slot->defaultItem;
    return item ? &item->Owner() : nullptr;
}

int StoryModSelector::GetSlotID(AvailableSlots slotType) {
    const Slot* slot = Find(slotType);
    return slot ? slot->currentID : kNoChoice;
}

int StoryModSelector::GetItemIDInSlot(AvailableSlots slotType) {
    return Device::Settings().GetInt(EnumName(slotType), kNoChoice);
}

} // namespace wenla::StoryDoll
