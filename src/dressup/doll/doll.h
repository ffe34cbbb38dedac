/// A dressed character: the heroine in her room, in the menu and in cut scenes, and both girls of a show.
#pragma once

#include "dressup/doll/doll_data.h"
#include "dressup/wardrobe/slot.h"
#include "engine/core/lists.h"
#include "shell/input/checked_behaviour.h"
#include "story/engine/story_doll_stages.h"

#include <array>

namespace wenla {

class EquippableItem;
class EquippableItemGroup;
class EquippableItemGroupList;
class SpriteRenderer;

/// An `item` here is a template of the wardrobe, and a `copy` the object made from it that she wears.
class Doll final : public CheckedBehaviour {
public:
    /// Only a `DressUp` doll saves her outfit and follows her panel. An `npc` is dressed by code.
    WENLA_NESTED_ENUM(DollType, DressUp, npc, CutScene)
    using Items = std::vector<Ref<EquippableItem>>;

    struct StageCorrespondingItems {
        StoryDollStages stage = StoryDollStages::Start;
        std::vector<Ref<SceneObject>> currentStageItems;
        /// Authored, and read by nothing.
        std::vector<Ref<SceneObject>> disableOnStage;

        static void Describe(TypeTable<StageCorrespondingItems>& type);
    };

    std::string id;
    DollType dollType = DollType::DressUp;
    Ref<SceneObject> head;
    /// Their items can be replaced, but not taken off.
    std::vector<Slot> slotsThatCantBeEmpty;
    Items defaultDollSpecificItems;
    Ref<EquippableItemGroupList> dollGroups;
    std::vector<StageCorrespondingItems> storyStages;
    /// An interface object that she keeps standing under. May be none.
    Ref<SceneObject> dollPosPanel;
    /// The copy that was put on or selected last.
    Ref<EquippableItem> lastEqiped;
    /// Holds what the salons have yet to mend.
    Ref<SceneObject> terrableFace;
    Ref<EquippableItem> nightide;
    Ref<EquippableItem> underPants;
    /// Authored on some dolls, and read by nothing.
    Ref<SceneObject> anotherDollPosPanel;
    Ref<EquippableItem> storyGoodHairs;
    Ref<SceneObject> fingers;

    bool IsNpc() const { return dollType == DollType::npc; }
    bool Zooming() const;
    /// The story's defaults for the heroine in story mode, and otherwise her own.
    Items defaultDollSpecificItemsStory() const;

    /// Loads her outfit the first time, and shows her story stage every time.
    void InitDoll();
    void InitCutSceneDoll();

    /// Gives the copy. For an item that she wears already it gives none, and the room offers to take it off.
    Ref<EquippableItem> EquipItem(Ref<EquippableItem> item, bool needSave = false, bool needUndo = false);
    /// `order` is the item that takes its place; without one, a slot that can't be empty keeps its item.
    void UnequipItem(Ref<EquippableItem> item, bool needSave = false, const Ref<EquippableItem>& order = {},
                     bool needUndo = false);
    /// The player's own taking off, of a copy or an item: recorded for undo, and the outfit checked.
    void UnequipDisplayedItem(const Ref<EquippableItem>& copy);
    void EquipDefaultDollSpecificItems(bool freedressUpItems);
    void ResetDollSpecificItems(bool freeDressUpItems);
    void UnEquipAll();

    bool CheckItemCanUnequip(const Ref<EquippableItem>& item) const;
    bool HasItemEquipped(const Ref<EquippableItem>& item) const;
    bool HasDisplayedItemEquipped(const Ref<EquippableItem>& copy) const { return bool(ItemOf(copy)); }
    /// The copies and the items, both in the order in which they were put on.
    Items GetDisplayedItemsList() const;
    Items GetEquipedPrefItems() const;
    Ref<EquippableItemGroup> GetDisplayedItemGroup(const Ref<EquippableItem>& copy) const;
    /// The colour of the copy of `item` that she wears, if it has a colourable part.
    std::optional<Color> ColorOfDisplayedItem(const Ref<EquippableItem>& item) const;
    void SetLastSelectedItem(const Ref<EquippableItem>& item);

    void ShowNightie(bool flag);
    void ShowUnderPants(bool flag);

    void SetTerrableFace(bool flag);
    void CheckStoryItems();
    void SetStoryItems(StoryDollStages stage);

    void SaveDollData() const;
    void LoadDollData();
    /// Both do nothing: her look is never drawn at random, and the panel's zero point is never moved.
    void EquipRandomItems() {}
    void UpdateZeroPointDollPosPanel() {}

    static bool CheckOnSpriteExist(const Ref<EquippableItem>& item);
    static Ref<Doll> GetEquippableItemToWhichSpriteBelongs(const Ref<SpriteRenderer>& renderer);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Doll>& type);

private:
    /// Where she and her panel were when the camera began to zoom.
    struct ZoomAnchors {
        Vec2 panel;
        float dollX = 0;
    };

    void OnStart() override;
    void OnUpdate() override;
    void FollowPanel();

    bool IsStoryHeroine() const;
    Ref<EquippableItem> ItemOf(const Ref<EquippableItem>& copy) const;
    Ref<EquippableItem> ItemIn(Slot slot) const;
    void FillSlots(const EquippableItem& item, const Ref<EquippableItem>& filling);
    EquippableItem& Spawn(const EquippableItem& item);
    void Discard(const Ref<EquippableItem>& item);
    void ShowUndergarment(const Ref<EquippableItem>& item, Ref<EquippableItem>& copy, bool shown);
    void ProcessHiding() const;
    void Wear(const DollData& outfit);
    /// Puts on a saved item, in its saved colour.
    void WearSaved(const Ref<EquippableItem>& item, const EquippableItemData& saved);
    void WearWhatHasArrived();
    /// Stand-ins for what waits for its pack in a slot that cannot be empty.
    void FillRequiredSlots();
    void ForgetWaitingFor(const EquippableItem& item);
    std::string WornNames() const;

    std::array<Ref<EquippableItem>, static_cast<int>(Slot::NUM_OF)> slots_;
    /// From item to copy.
    OrderedMap<Ref<EquippableItem>, Ref<EquippableItem>> worn_;
    Ref<EquippableItem> nightieCopy_;
    Ref<EquippableItem> underPantsCopy_;
    std::optional<ZoomAnchors> zoomAnchors_;
    /// What the saved outfit holds or books from packs not yet downloaded: still hers, and saved with the
    /// rest, until something else takes its place or the pack comes.
    std::vector<std::pair<Ref<EquippableItem>, EquippableItemData>> waiting_;
    bool wearingSaved_ = false;
    bool initialised_ = false;
};

} // namespace wenla
