/*
 * Dresses a doll, and saves and restores what she wears. The map worn_ leads from each wardrobe
 * item to the copy spawned on her, and slots_ tells which item fills a slot; both must change
 * together. InitDoll loads the record through Wear, which puts items whose pack has not come into
 * waiting_, and WearWhatHasArrived puts them on later. While a record is being worn, wearingSaved_
 * keeps EquipItem from dropping those waiting entries. A DressUp doll also follows her panel in
 * each update.
 */
#include "dressup/doll/doll.h"

#include "dressup/camera_manager.h"
#include "dressup/doll/check_item_complect.h"
#include "dressup/doll/doll_data.h"
#include "dressup/doll/doll_undo_redo.h"
#include "dressup/doll/init_on_equip.h"
#include "dressup/doll/restoring_doll_state.h"
#include "dressup/panels/color_panel.h"
#include "dressup/panels/panel_un_equip.h"
#include "dressup/room/buttons_wardrobe_manager.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/wardrobe/colorized_sprite.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "dressup/wardrobe/equippable_item_group_list.h"
#include "dressup/wardrobe/hidden.h"
#include "dressup/wardrobe/wardrobe_rules.h"
#include "engine/core/text_tools.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "frame/util/scene_object_xts.h"
#include "shell/content/download_manager.h"
#include "shell/content/sprites/dynamic_sprite.h"
#include "shell/save/prefs.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

using AddressableLoading::DownloadManager;

namespace {

/// World units a frame.
constexpr float kFollowStep = 0.1f;

/// The room, if this is the doll that is dressed in it. One that only visits, in a cut scene, must not
/// work its panels: closing the colour window saves the room's doll, who may not have loaded yet.
Ref<GameDressUp> RoomOf(const Doll& doll) {
    return doll.dollType == Doll::DollType::DressUp ? GameDressUp::Instance : nullptr;
}

std::string CategoryName(const Doll& doll, const Ref<EquippableItem>& item) {
    // An item that belongs to no group is saved with an empty category.
    const Ref<EquippableItemGroup> group = doll.dollGroups->GroupOf(item);
    return group ? group->Name() : std::string();
}

// The distance is squared, so the limit equals 0.00001 in a single channel. A red of 0.9 gives
// 0.01 and counts as recoloured, while rounding noise around white does not.
bool IsRecoloured(Color color) {
    constexpr float kLeastSquaredDistance = 1e-10f;
    const Color away = color - Color::White();
    return away.r * away.r + away.g * away.g + away.b * away.b + away.a * away.a >= kLeastSquaredDistance;
}

} // namespace

void Doll::StageCorrespondingItems::Describe(TypeTable<StageCorrespondingItems>& type) {
    type.Required("stage", &StageCorrespondingItems::stage)
        .Field("currentStageItems", &StageCorrespondingItems::currentStageItems)
        .Field("disableOnStage", &StageCorrespondingItems::disableOnStage);
}

void Doll::Describe(TypeTable<Doll>& type) {
    type.Base<CheckedBehaviour>()
        .Required("id", &Doll::id)
        .Field("dollType", &Doll::dollType)
        .Required("head", &Doll::head)
        .Field("slotsThatCantBeEmpty", &Doll::slotsThatCantBeEmpty)
        .Marked(CanBeEmpty)
        .Field("defaultDollSpecificItems", &Doll::defaultDollSpecificItems)
        .Marked(CanBeEmpty)
        .Required("dollGroups", &Doll::dollGroups)
        .Field("storyStages", &Doll::storyStages)
        .Marked(CanBeEmpty)
        .Field("dollPosPanel", &Doll::dollPosPanel)
        .Field("terrableFace", &Doll::terrableFace)
        .Field("nightide", &Doll::nightide)
        .Field("underPants", &Doll::underPants)
        .Field("anotherDollPosPanel", &Doll::anotherDollPosPanel)
        .Field("storyGoodHairs", &Doll::storyGoodHairs)
        .Field("fingers", &Doll::fingers)
        .State("lastEqiped", &Doll::lastEqiped)
        .State("worn", &Doll::WornNames)
        .Marked(CanBeEmpty)
        .Operation("InitDoll", &Doll::InitDoll)
        .Operation("EquipRandomItems", &Doll::EquipRandomItems)
        .Operation("UpdateZeroPointDollPosPanel", &Doll::UpdateZeroPointDollPosPanel);
}

void Doll::Validate(ContentCheck& check) const {
    CheckWardrobeOfDoll(check, *dollGroups, slotsThatCantBeEmpty, defaultDollSpecificItems);
}

// Wearing.

Ref<EquippableItem> Doll::EquipItem(Ref<EquippableItem> item, bool needSave, bool needUndo) {
    // An item she already wears is not equipped again, and the result is empty. A caller that uses
    // the result must therefore ask HasItemEquipped first.
    if (HasItemEquipped(item)) {
        if (const Ref<GameDressUp> room = RoomOf(*this)) {
            room->ShowPanelUnequip(*item);
        }
        return {};
    }
    // A fresh choice cancels the waiting items that share a slot with it, or they would push it
    // off when their pack arrives.
    if (!wearingSaved_) {
        ForgetWaitingFor(*item);
    }
    for (const Slot slot : item->neededSlots) {
        if (const Ref<EquippableItem> rival = ItemIn(slot)) {
            // Naming the new item as the order lets the rival leave even a slot that cannot be
            // empty. A rival that fills two of these slots is met once, since its removal empties
            // both.
            UnequipItem(rival, needSave, item, needUndo);
        }
    }
    FillSlots(*item, item);
    EquippableItem& copy = Spawn(*item);
    worn_[item] = copy;
    ProcessHiding();
    if (needSave) {
        RestoringDollState::Inst().AddToSaved(*item);
    }
    if (needUndo) {
        // Saved after the removals of the rivals, so the history holds the steps in the order in
        // which they happened.
        DollUndoRedo::Inst().SaveDiff(std::make_unique<ItemEquipDiff>(item));
    }
    // This is the copy on her, not the wardrobe item, so Discard has to clear it when that copy
    // goes.
    lastEqiped = copy;
    return copy;
}

void Doll::UnequipItem(Ref<EquippableItem> item, bool needSave, const Ref<EquippableItem>& order,
                       bool needUndo) {
    const Ref<GameDressUp> room = RoomOf(*this);
    if (room) {
        // The colour panel closes even if the item then turns out to stay on.
        room->colorPanel->HidePanel();
    }
    // An order names the replacement. Without one, an item in a slot that cannot be empty is kept.
    if (!order && !CheckItemCanUnequip(item)) {
        return;
    }
    if (room) {
        room->bWM->UnSelectAllButton();
    }
    // Its slots may be another's by now: a redo can ask for what a reset has replaced.
    if (!HasItemEquipped(item)) {
        return;
    }
    if (needSave) {
        RestoringDollState::Inst().RemoveFromSaved(*item);
    }
    if (needUndo) {
        // The colour lives on the copy, so it has to be read before Discard destroys that.
        DollUndoRedo::Inst().SaveDiff(std::make_unique<ItemUnEquipDiff>(item, ColorOfDisplayedItem(item)));
    }
    Discard(item);
    ProcessHiding();
}

void Doll::UnequipDisplayedItem(const Ref<EquippableItem>& copy) {
    // A ref that is not a worn copy is passed on as it is, so a wardrobe item works here too.
    const Ref<EquippableItem> item = ItemOf(copy);
    UnequipItem(item ? item : copy, false, {}, true);
    if (const Ref<GameDressUp> room = RoomOf(*this)) {
        room->CheckOutfit();
    }
}

void Doll::EquipDefaultDollSpecificItems(bool freedressUpItems) {
    // With the flag she gets her own defaults. Without it, the story's heroine gets the set of the
    // current story instead.
    for (const Ref<EquippableItem>& item :
         freedressUpItems ? defaultDollSpecificItems : defaultDollSpecificItemsStory()) {
        EquipItem(item);
    }
}

void Doll::ResetDollSpecificItems(bool freeDressUpItems) {
    // Otherwise an item of the old outfit could still arrive with its pack and replace a default.
    waiting_.clear();
    // The loop runs over a list of its own, since each removal changes worn_.
    for (const Ref<EquippableItem>& item : GetEquipedPrefItems()) {
        // As its own replacement, so that even her face comes off.
        UnequipItem(item, true, item, true);
    }
    EquipDefaultDollSpecificItems(freeDressUpItems);
}

void Doll::UnEquipAll() {
    // Goes straight to Discard, so required slots are emptied too, and neither undo nor the saved
    // state hears of it.
    for (const Ref<EquippableItem>& item : GetEquipedPrefItems()) {
        Discard(item);
    }
}

EquippableItem& Doll::Spawn(const EquippableItem& item) {
    const Layer layer = Owner().GetLayer();
    // The camera that draws her must draw her clothes.
    const auto adopt = [layer](SceneObject& copy) { SceneObjectXts::SetLayerRecursively(copy, layer); };
    EquippableItem& copy = World::Instantiate(item, item.inHead ? *head : Owner(), adopt);
    // Parts are told only once the copy exists below her, and those deep inside it are reached as
    // well.
    for (const Ref<IInitOnEquip>& part : copy.Owner().FindAllBelow<IInitOnEquip>()) {
        part->OnEquip();
    }
    return copy;
}

void Doll::Discard(const Ref<EquippableItem>& item) {
    // Empties each slot the item lists, whoever fills it. Call this only for an item she wears, or
    // another's slot is lost.
    FillSlots(*item, {});
    if (const Ref<EquippableItem> copy = worn_[item]) {
        copy->Owner().Destroy();
        if (lastEqiped == copy) {
            lastEqiped = {};
        }
    }
    worn_.Remove(item);
}

Ref<EquippableItem> Doll::ItemIn(Slot slot) const {
    const auto index = static_cast<std::size_t>(slot);
    // A slot value beyond the array reads as empty, and FillSlots skips it, so such a slot never
    // yields a rival.
    return index < slots_.size() ? slots_[index] : nullptr;
}

void Doll::FillSlots(const EquippableItem& item, const Ref<EquippableItem>& filling) {
    for (const Slot slot : item.neededSlots) {
        if (const auto index = static_cast<std::size_t>(slot); index < slots_.size()) {
            slots_[index] = filling;
        }
    }
}

void Doll::ProcessHiding() const {
    for (const Ref<Hidden>& hidden : Owner().FindAllBelow<Hidden>()) {
        hidden->Process();
    }
}

void Doll::ShowNightie(bool flag) {
    ShowUndergarment(nightide, nightieCopy_, flag);
}

void Doll::ShowUnderPants(bool flag) {
    ShowUndergarment(underPants, underPantsCopy_, flag);
}

// Repeating a call with the same flag changes nothing, so each check may call it. These copies
// stay out of worn_, and so are neither rated nor saved.
void Doll::ShowUndergarment(const Ref<EquippableItem>& item, Ref<EquippableItem>& copy, bool shown) {
    if (shown && item && !copy) {
        copy = Spawn(*item);
    } else if (!shown && copy) {
        std::exchange(copy, {})->Owner().Destroy();
    }
}

// What she wears.

bool Doll::CheckItemCanUnequip(const Ref<EquippableItem>& item) const {
    // One required slot is enough to keep the whole item on, even if its other slots may be empty.
    for (const Slot slot : item->neededSlots) {
        if (Contains(slotsThatCantBeEmpty, slot)) {
            return false;
        }
    }
    return true;
}

bool Doll::HasItemEquipped(const Ref<EquippableItem>& item) const {
    return worn_.Has(item);
}

Doll::Items Doll::GetDisplayedItemsList() const {
    Items copies;
    for (const auto& [item, copy] : worn_) {
        copies.push_back(copy);
    }
    return copies;
}

Doll::Items Doll::GetEquipedPrefItems() const {
    Items items;
    for (const auto& [item, copy] : worn_) {
        items.push_back(item);
    }
    return items;
}

Ref<EquippableItem> Doll::ItemOf(const Ref<EquippableItem>& copy) const {
    for (const auto& [item, wornCopy] : worn_) {
        // The test of copy keeps an empty ref from matching a worn item whose own copy is gone.
        if (copy && wornCopy == copy) {
            return item;
        }
    }
    return {};
}

Ref<EquippableItemGroup> Doll::GetDisplayedItemGroup(const Ref<EquippableItem>& copy) const {
    return dollGroups->GroupOf(ItemOf(copy));
}

std::optional<Color> Doll::ColorOfDisplayedItem(const Ref<EquippableItem>& item) const {
    const Ref<EquippableItem>* copy = worn_.Find(item);
    // No colour is given for an item that is not worn, has lost its copy or cannot be coloured.
    // SaveDollData writes white for it, which WearSaved takes as unchanged.
    if (!copy || !*copy || !(*copy)->colorizedSprite) {
        return std::nullopt;
    }
    return (*copy)->colorizedSprite->colorSprites;
}

void Doll::SetLastSelectedItem(const Ref<EquippableItem>& item) {
    if (const Ref<EquippableItem>* copy = worn_.Find(item)) {
        lastEqiped = *copy;
    }
}

std::string Doll::WornNames() const {
    std::vector<std::string> names;
    for (const auto& [item, copy] : worn_) {
        names.push_back(item->Name());
    }
    return Join(names, " ");
}

bool Doll::CheckOnSpriteExist(const Ref<EquippableItem>& item) {
    // A sprite on the item itself decides alone. Otherwise each sprite below must exist, and an
    // item with no dynamic sprite at all passes.
    if (const Ref<DynamicSprite> own = item->Get<DynamicSprite>()) {
        return own->CheckMySpriteExist();
    }
    for (const Ref<DynamicSprite>& part : item->Owner().FindAllBelow<DynamicSprite>()) {
        if (!part->CheckMySpriteExist()) {
            return false;
        }
    }
    return true;
}

Ref<Doll> Doll::GetEquippableItemToWhichSpriteBelongs(const Ref<SpriteRenderer>& renderer) {
    return renderer ? renderer->Owner().FindAbove<Doll>() : nullptr;
}

// The story.

bool Doll::IsStoryHeroine() const {
    return StoryModController::InStoryMod() && StoryModController::Instance->mainCharacterId == id;
}

Doll::Items Doll::defaultDollSpecificItemsStory() const {
    return IsStoryHeroine() ? StoryModController::Instance->GetCurrentHeroDefaultSet()
                            : defaultDollSpecificItems;
}

void Doll::SetTerrableFace(bool flag) {
    if (terrableFace) {
        terrableFace->SetActive(flag);
    }
    CheckStoryItems();
}

void Doll::CheckStoryItems() {
    const bool inStory = IsStoryHeroine();
    std::optional<StoryDollStages> reached;
    // The last row that passes wins, so the rows must be listed in rising order. With rows for
    // stages 1, 2 and 4 and a progress of 3, row 2 is reached. For a doll who is not the story's
    // heroine every row passes, which gives the last one. If no row passes, nothing changes.
    for (const StageCorrespondingItems& row : storyStages) {
        if (!inStory ||
            row.stage <= StoryModController::Instance->CurrentProgressData.currentStoryDollProgress) {
            reached = row.stage;
        }
    }
    if (reached) {
        SetStoryItems(*reached);
    }
}

void Doll::SetStoryItems(StoryDollStages stage) {
    const auto show = [](const StageCorrespondingItems& row, bool shown) {
        for (const Ref<SceneObject>& object : row.currentStageItems) {
            object->SetActive(shown);
        }
    };
    // Everything is hidden before anything is shown, since an object may belong to the old stage
    // and the new one.
    for (const StageCorrespondingItems& row : storyStages) {
        show(row, false);
    }
    for (const StageCorrespondingItems& row : storyStages) {
        if (row.stage == stage) {
            show(row, true);
            return;
        }
    }
}

// Saving and loading.

void Doll::InitDoll() {
    // Runs on each call, because the story may have moved on, while the outfit below is loaded
    // once.
    CheckStoryItems();
    if (initialised_) {
        return;
    }
    LoadDollData();
    if (GameDressUp::Instance) {
        GameDressUp::Instance->checkComplect->Check(*this);
    }
    // Set last, so that WearWhatHasArrived does nothing until the record has been read.
    initialised_ = true;
}

void Doll::InitCutSceneDoll() {
    SetTerrableFace(true);
    InitDoll();
}

void Doll::SaveDollData() const {
    if (dollType != DollType::DressUp) {
        return;
    }
    // A fresh record has no entries in itemsToEquip and itemsToRemove, since Wear has already
    // worked them in.
    DollData outfit;
    outfit.dollID = id;
    for (const auto& [item, copy] : worn_) {
        outfit.equippedItems.push_back(
            {CategoryName(*this, item), item->Name(), ColorOfDisplayedItem(item).value_or(Color::White())});
    }
    // Waiting items are written back as they were read, or a save before their pack arrives would
    // lose them. One that is worn by now is already in the list.
    for (const auto& [item, saved] : waiting_) {
        if (!HasItemEquipped(item)) {
            outfit.equippedItems.push_back(saved);
        }
    }
    Prefs::SaveDollData(outfit);
    Prefs::SaveDollBackUp(outfit);
}

void Doll::LoadDollData() {
    const std::optional<DollData> outfit = Prefs::GetDollSavedData(*this);
    // A record can hold salon choices and yet no worn items. She then gets the defaults first, and
    // Wear puts the choices on top.
    if (!outfit || outfit->equippedItems.empty()) {
        EquipDefaultDollSpecificItems(false);
    }
    waiting_.clear();
    if (outfit) {
        // Must cover the whole of Wear, or the first item put on would drop waiting entries that
        // share a slot with it.
        wearingSaved_ = true;
        Wear(*outfit);
        wearingSaved_ = false;
    }
    SaveDollData();
    // Undo starts from the loaded outfit, not from the steps that built it.
    DollUndoRedo::Inst().Clear();
}

void Doll::Wear(const DollData& outfit) {
    for (const EquippableItemData& saved : outfit.equippedItems) {
        const Ref<EquippableItem> item = dollGroups->FindItem(saved.itemName);
        // A name that dollGroups does not know is left out here, and so is missing from the next
        // save.
        if (item && !item->CheckDownloadStatus()) {
            waiting_.emplace_back(item, saved);
        }
        if (item && !HasItemEquipped(item) && item->CheckDownloadStatus()) {
            WearSaved(item, saved);
        }
    }
    // What a salon chose for her may be in a pack that has not come yet: its sprites could not be shown.
    for (const std::string& name : outfit.itemsToEquip) {
        if (const Ref<EquippableItem> item = dollGroups->FindItem(name); item && !HasItemEquipped(item)) {
            // EquipItem skips this while a record is being worn, so it is done by hand. If
            // hairstyle A waits and the salon chose B, A is forgotten, and B is put on or waits in
            // its place.
            ForgetWaitingFor(*item);
            if (item->CheckDownloadStatus()) {
                EquipItem(item);
            } else {
                waiting_.emplace_back(item,
                                      EquippableItemData{CategoryName(*this, item), name, Color::White()});
            }
        }
    }
    // Removals come after both lists and reach waiting items too, so a name that is both added and
    // removed ends up off.
    std::erase_if(waiting_,
                  [&](const auto& entry) { return Contains(outfit.itemsToRemove, entry.second.itemName); });
    for (const Ref<EquippableItem>& item : GetEquipedPrefItems()) {
        if (Contains(outfit.itemsToRemove, item->Name())) {
            UnequipItem(item);
        }
    }
    FillRequiredSlots();
}

void Doll::WearSaved(const Ref<EquippableItem>& item, const EquippableItemData& saved) {
    // She must not wear the item yet: EquipItem would return an empty ref, and it is used here
    // unchecked.
    const Ref<ColorizedSprite> colorized = EquipItem(item)->colorizedSprite;
    if (colorized && IsRecoloured(saved.itemColor)) {
        colorized->SetColorToSprites(saved.itemColor);
    }
}

void Doll::WearWhatHasArrived() {
    if (!initialised_) {
        return;
    }
    std::vector<std::pair<Ref<EquippableItem>, EquippableItemData>> arrived;
    // Arrivals leave waiting_ before any is worn. If a later one then displaces an earlier one,
    // the earlier is not saved as still waiting.
    std::erase_if(waiting_, [&](const auto& entry) {
        const bool here = entry.first->CheckDownloadStatus();
        if (here) {
            arrived.push_back(entry);
        }
        return here;
    });
    if (arrived.empty()) {
        return;
    }
    // In the order of the record, so that what was saved later takes the place of what it shares a slot with.
    wearingSaved_ = true;
    for (const auto& [item, saved] : arrived) {
        // An item may have been put on since it began to wait, and WearSaved needs one that is not
        // worn.
        if (!HasItemEquipped(item)) {
            WearSaved(item, saved);
        }
    }
    wearingSaved_ = false;
    if (const Ref<GameDressUp> room = RoomOf(*this)) {
        room->CheckOutfit();
    } else {
        SaveDollData();
    }
}

void Doll::FillRequiredSlots() {
    // A saved hairstyle may wait for a pack that has not come yet; she must not stay bald until it does.
    // What the record left empty stays empty.
    const auto awaited = [&](Slot slot) {
        return std::any_of(waiting_.begin(), waiting_.end(),
                           [&](const auto& entry) { return Contains(entry.first->neededSlots, slot); });
    };
    // If her hairstyle waits and the slot is empty, the first default that needs that slot is worn
    // until the pack comes; the arrival then replaces it as a rival. Both callers' flags matter:
    // wearingSaved_ is still set here, so the default does not cancel the very item it bridges.
    for (const Slot slot : slotsThatCantBeEmpty) {
        if (ItemIn(slot) || !awaited(slot)) {
            continue;
        }
        for (const Ref<EquippableItem>& item : defaultDollSpecificItems) {
            if (Contains(item->neededSlots, slot)) {
                EquipItem(item);
                break;
            }
        }
    }
}

void Doll::ForgetWaitingFor(const EquippableItem& item) {
    std::erase_if(waiting_, [&](const auto& entry) {
        const std::vector<Slot>& slots = entry.first->neededSlots;
        // One shared slot is enough: a waiting dress that needs body and legs is forgotten when a
        // skirt for the legs is chosen.
        return std::any_of(item.neededSlots.begin(), item.neededSlots.end(),
                           [&](Slot slot) { return Contains(slots, slot); });
    });
}

// Following the panel.

void Doll::OnStart() {
    // Other dolls do not listen, so their waiting items stay off even when the pack comes.
    if (dollType == DollType::DressUp && DownloadManager::Instance) {
        DownloadManager::Instance->OnPackDownloadSucceed.Add(*this, &Doll::WearWhatHasArrived);
    }
}

bool Doll::Zooming() const {
    return CameraManager::Instance && !CameraManager::Instance->inDeafult;
}

void Doll::OnUpdate() {
    if (dollType == DollType::DressUp && dollPosPanel) {
        FollowPanel();
    }
}

void Doll::FollowPanel() {
    const Ref<Camera> camera = CameraManager::Cam();
    const Vec2 position = Position();
    const float panelX = camera->ScreenToWorld(dollPosPanel->Position()).x;
    if (!Zooming()) {
        zoomAnchors_.reset();
        // Only x changes, by at most one step a call: a gap of 0.25 closes in steps of 0.1, 0.1
        // and 0.05. Dropping the anchors makes the next close-up take new ones.
        SetPosition(position.WithX(MoveTowards(position.x, panelX, kFollowStep)));
        return;
    }
    // The close-up is aimed at her, so she only follows what the panel itself moves.
    if (!zoomAnchors_) {
        zoomAnchors_ = ZoomAnchors{dollPosPanel->Position(), position.x};
    }
    // Both panel points go through the camera as it is now, so its own movement cancels out. With
    // the panel at 3.0, its anchor at 2.5 and dollX at 1.0, she stands at 1.5. On the first call
    // the two points are equal and she stays where she is.
    SetPosition(position.WithX(panelX - camera->ScreenToWorld(zoomAnchors_->panel).x + zoomAnchors_->dollX));
}

} // namespace wenla
