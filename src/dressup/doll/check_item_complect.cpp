/*
 * Rates what a doll displays and acts on the result. Check lets Rate collect roles, styles and
 * names, and the roles decide which undergarments appear. A DressUp doll is then saved, and in the
 * room her outfit is compared with that of the last show, which OnWake has read, before the
 * markers and the show button are refreshed. The results stay in the public fields until a later
 * check replaces them.
 */
#include "dressup/doll/check_item_complect.h"

#include "dressup/doll/doll.h"
#include "dressup/quests/style_tracking_panel.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/show/model_show_rule.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/formuls.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "shell/save/prefs.h"
#include "story/engine/story_mod_controller.h"
#include "story/tutorial/check_need_items_slot_equipped.h"
#include "story/tutorial/tutor_brain.h"

#include <algorithm>

namespace wenla {

void CheckItemComplect::Describe(TypeTable<CheckItemComplect>& type) {
    type.Field("inDressUp", &CheckItemComplect::inDressUp)
        .State("scoreStyles", &CheckItemComplect::scoreStyles)
        .State("hartsScoreStyles", &CheckItemComplect::hartsScoreStyles)
        .State("complect", &CheckItemComplect::complect)
        .State("sameItems", &CheckItemComplect::sameItems);
}

std::string CheckItemComplect::CreateStringItems(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) {
        joined += item;
        joined += '/';
    }
    return joined;
}

Ref<CheckItemComplect> CheckItemComplect::Instance() {
    return World::Find<CheckItemComplect>();
}

void CheckItemComplect::OnWake() {
    // Without a story the old set stays empty, so an outfit of one item or more differs from it in
    // size and counts as new.
    if (StoryModController::Instance) {
        oldModelShowSet =
            Prefs::GetLastModelShowItems(StoryModController::Instance->mainCharacterId).lastItems;
    }
}

void CheckItemComplect::Check(Doll& doll, bool needCheckNPC) {
    // Cleared here and not in Rate, so that an npc who is not rated leaves no names of the doll
    // before her.
    girlClothes.clear();
    // An npc who is not rated has no roles and so counts as uncovered: complect is false, and both
    // undergarments are asked for.
    const std::vector<TypeItem> roles = !doll.IsNpc() || needCheckNPC ? Rate(doll) : std::vector<TypeItem>();
    const bool body = Contains(roles, TypeItem::Body);
    const bool legs = Contains(roles, TypeItem::Legs);
    complect = body && legs;
    // With a skirt alone she gets underpants and no nightie. With both parts covered the
    // underpants still show, unless a worn item has the role haideUnderWear.
    doll.ShowUnderPants(!(complect && Contains(roles, TypeItem::haideUnderWear)));
    doll.ShowNightie(!body && !legs);

    if (doll.dollType != Doll::DollType::DressUp) {
        return;
    }
    doll.SaveDollData();
    if (inDressUp) {
        RefreshRoom(doll);
    }
}

std::vector<TypeItem> CheckItemComplect::Rate(const Doll& doll) {
    coutStyles.Clear();
    hartsScoreStyles.Clear();
    std::vector<TypeItem> roles;
    for (const Ref<EquippableItem>& copy : doll.GetDisplayedItemsList()) {
        if (!copy) {
            continue;
        }
        for (const StyleSlots style : copy->styleSlots) {
            AddToHarts(style, copy->hartsWeight);
        }
        // An item without styles counts towards every style but adds no weight above. With one
        // item of a single style and one of none, that style counts 2 and each other style 1.
        for (const StyleSlots style :
             copy->styleSlots.empty() ? EnumValues<StyleSlots>() : copy->styleSlots) {
            AddToStyle(style);
        }
        roles.insert(roles.end(), copy->typeItem.begin(), copy->typeItem.end());
        girlClothes.push_back(copy->Name());
    }
    SetStylesScroe();
    return roles;
}

void CheckItemComplect::SetStylesScroe() {
    scoreStyles.Clear();
    // The level depends on the number of rated items too, so girlClothes must be complete before
    // this runs.
    for (const auto& [style, carrying] : coutStyles) {
        scoreStyles[style] = Formuls::StyleLevel(carrying, Count(girlClothes));
    }
}

void CheckItemComplect::RefreshRoom(const Doll& doll) {
    sameItems = !CheckOldDress(doll.GetEquipedPrefItems());
    GameDressUp::Instance->styleTrackPanel->UpdateMarkers();
    GameDressUp::Instance->ButtonShowActive(complect && !sameItems);
    if (const Ref<CheckNeedItemsSlotEquipped> lesson = CheckNeedItemsSlotEquipped::Instance()) {
        lesson->CheckReady();
    }
}

bool CheckItemComplect::CheckOldDress(const std::vector<Ref<EquippableItem>>& equippedItems) const {
    // Only outfits of equal size are compared, by name and in any order: shoes and dress match
    // dress and shoes, whatever their colours. A running tutorial, or a show rule without
    // checkSameItems, makes any outfit count as new.
    if (equippedItems.size() != oldModelShowSet.size() || TutorBrain::inst().TutorIsStarted() ||
        !StoryModController::Instance->GetCurrentModelShowRule().checkSameItems) {
        return true;
    }
    return std::any_of(equippedItems.begin(), equippedItems.end(), [&](const Ref<EquippableItem>& item) {
        return std::none_of(oldModelShowSet.begin(), oldModelShowSet.end(),
                            [&](const EquippableItemData& old) { return old.itemName == item->Name(); });
    });
}

} // namespace wenla
