/*
 * Shows one wardrobe category as a button and opens it when tapped. Activate ties the button to a
 * group, draws its picture and name, and decides whether it is locked; a locked group that is
 * marked for opening goes into the caller's queue or unlocks at once. OnButtonClick makes the
 * group the active one and hands its items to the wardrobe buttons, then sets up the shop and the
 * style markers. Activate must come first, since tapping and unlocking use myGroup.
 */
#include "dressup/room/button_group.h"

#include "dressup/camera_manager.h"
#include "dressup/quests/style_tracking_panel.h"
#include "dressup/room/buttons_groups_manager.h"
#include "dressup/room/buttons_wardrobe_manager.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/room/group_icon_getter.h"
#include "dressup/room/shop_dress_up_controller.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/save/prefs.h"

namespace wenla {

void ButtonGroup::Describe(TypeTable<ButtonGroup>& type) {
    type.Required("groupImage", &ButtonGroup::groupImage)
        .Required("groupText", &ButtonGroup::groupText)
        .Required("btnLock", &ButtonGroup::btnLock)
        .Required("blockGroupImage", &ButtonGroup::blockGroupImage)
        .Required("blockParticle", &ButtonGroup::blockParticle)
        .Field("onUnlock", &ButtonGroup::onUnlock)
        .Operation("OnButtonClick", &ButtonGroup::OnButtonClick);
}

void ButtonGroup::Activate(EquippableItemGroup& group, GameType gType, Queue* unlockQueue) {
    myGroup = group;
    groupItems = group.items;
    gDU = GameDressUp::Instance;
    Owner().SetName(group.Name());
    groupImage->sprite = group.icon;
    blockGroupImage->sprite = group.blockedIcon ? group.blockedIcon : group.icon;
    if (const GroupGetter* row = gDU->groupIconGetter->GetGroupInfoFromSlot(group.groupSlot)) {
        groupName = row->name.Text();
        groupText->SetTerm(row->name);
    }

    // Free dress-up ignores the stored lock, so its groups show as open whatever the story has
    // reached.
    const bool locked = gType != GameType::FreeDressUp && Prefs::CheckGroupLocking(group);
    groupImage->Owner().SetActive(!locked);
    btnLock->SetActive(locked);
    if (!locked || !Prefs::CheckGroupNeedOpen(group)) {
        return;
    }
    // A caller that passes a queue decides itself when UnlockButton runs; without one the
    // unlocking starts here.
    if (unlockQueue) {
        unlockQueue->emplace_back(this);
    } else {
        UnlockButton();
    }
}

bool ButtonGroup::GroupIsOpen() const {
    // The key is the name that Activate took from the icon row, so this is of use after Activate
    // has found one.
    return Device::Settings().GetInt(groupName) == 1;
}

void ButtonGroup::UnlockButton() {
    constexpr float kFadeSeconds = 1;
    // The unlock is stored before the fade starts, so it does not depend on the fade reaching its
    // end.
    Prefs::SetGroupUnLock(*myGroup, true);
    blockParticle->Play();
    groupImage->Owner().SetActive(true);
    onUnlock.Raise();
    // The lock darkens as it fades.
    Tweens::Tint(*blockGroupImage, Color::Clear(), kFadeSeconds).OnComplete(*this, [this] {
        btnLock->SetActive(false);
    });
}

void ButtonGroup::OpenGroup() {
    Prefs::SetNeedGroupOpen(*myGroup, true);
    // Running Activate again with story rules and no queue makes a group that is still locked
    // unlock at once.
    Activate(*myGroup, GameType::Story, nullptr);
}

void ButtonGroup::OnButtonClick() {
    const GameDressUp& room = *GameDressUp::Instance;
    btnLock->SetActive(false);
    CameraZoom();
    room.ShowButtonColor(false);
    room.bGM->SetActiveWindow(false);
    // Must be set before SetupStyleMarkers below, which reads it to choose the styles.
    room.bGM->activeGroup = myGroup;

    // Hidden items are taken out of a copy, so the group's own list stays whole.
    std::vector<Ref<EquippableItem>> listed = myGroup->items;
    std::erase_if(listed, [](const Ref<EquippableItem>& item) { return item->hidden; });
    room.bWM->CreateButtons(listed);
    // In the story, the shop is activated for a group that is both unlocked and marked for
    // opening; free dress-up skips both checks.
    room.bWM->ShopController()->ActivateShop(
        room.gameType == GameType::FreeDressUp ||
        (!Prefs::CheckGroupLocking(*myGroup) && Prefs::CheckGroupNeedOpen(*myGroup)));
    room.styleTrackPanel->SetupStyleMarkers();
}

void ButtonGroup::CameraZoom() const {
    // The group's camera is used here for its place and size alone, so an inactive one will do.
    const Ref<Camera> zoomCam = myGroup->Owner().FindBelow<Camera>(Search::IncludeInactive);
    // The view moves just from its default state, and a group with no camera of its own leaves it
    // where it is.
    if (zoomCam && CameraManager::Instance->inDeafult) {
        CameraManager::Instance->MoveToPosition(zoomCam->Position(), zoomCam->size);
    }
}

} // namespace wenla
