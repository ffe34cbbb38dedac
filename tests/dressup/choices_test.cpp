/*
 * Visits a nail salon built from YAML and checks which polish is chosen and what reaches the saved
 * outfit. VisitSalon stores an outfit and loads the selector with two groups for its slot; the
 * tests then read the choice from the objects or the selector, and the outfit from Prefs.
 */
#include "dressup/choices/selection_group_item.h"
#include "dressup/choices/story_mod_selector.h"
#include "dressup/doll/doll_data.h"
#include "engine/device/device.h"
#include "game/game_types.h"
#include "shell/save/prefs.h"
#include "story/engine/story_mod_controller.h"
#include "support/engine_test.h"

namespace wenla {

using StoryDoll::AvailableSlots;
using StoryDoll::StoryModSelector;

namespace {

using testing::ElementsAre;

class ChoicesTest : public EngineTest {
protected:
    ChoicesTest() {
        RegisterAllTypes();
        store.AddYaml("items.yaml", R"(
red: {EquippableItem: {neededSlots: [Nails]}}
blue: {EquippableItem: {neededSlots: [Nails]}})");
    }

    /// A salon with two polishes that she can keep, and a third that stays there.
    void VisitSalon(DollData outfit) {
        story_->mainCharacterId = outfit.dollID = "Wenla";
        StoryModController::Instance = *story_;
        // Saved before the objects are loaded, because the slot has loadOnStart and takes its
        // choice from what is stored by then.
        Prefs::SaveDollData(outfit);
        LoadObjects(R"(
- name: Selector
  StoryModSelector: {slots: [{slotType: Nails, loadOnStart: true, possibleItems: [Red, Blue, Glitter]}]}
- name: Hand
  SelectionGroupItem: {slot: Nails, items: [Red, Blue, Glitter]}
  children:
    - {name: Red, SelectableItem: {id: 0, correspondingItem: items#red}}
    - {name: Blue, SelectableItem: {id: 1, correspondingItem: items#blue}}
    - {name: Glitter, SelectableItem: {id: 2}}
- {name: Mirror, SelectionGroupItem: {slot: Nails}})");
    }

    static StoryModSelector& Selector() { return *StoryModSelector::instance; }
    static DollData Outfit() { return Prefs::GetDollSavedData("Wenla").value(); }

private:
    Hold<StoryModController> story_ = Make<StoryModController>();
};

TEST_F(ChoicesTest, APendingChoiceWinsOverAWornOneAndThatOverTheStoredId) {
    // Set once, for all three visits: Glitter shows at first, then the worn blue gives 1, then the
    // pending red wins over blue.
    Device::Settings().SetInt("Nails", 2);
    VisitSalon({});
    EXPECT_TRUE(Named("Glitter").IsActive());
    VisitSalon({.equippedItems = {{"Nails", "blue"}}});
    EXPECT_EQ(StoryModSelector::GetItemIDInSlot(AvailableSlots::Nails), 1);
    VisitSalon({.equippedItems = {{"Nails", "blue"}}, .itemsToEquip = {"red"}});
    EXPECT_TRUE(Named("Red").IsActive());
    EXPECT_FALSE(Named("Blue").IsActive());
}

TEST_F(ChoicesTest, TheChoiceIsMergedOnceWithWhatTheStoryAddedMeanwhile) {
    VisitSalon({.itemsToRemove = {"blue"}, .itemsToEquip = {"red"}});
    // The slot loses one of its two groups, and choosing must still work with the other.
    Named("Mirror").DestroyNow();
    Selector().SetSlot(AvailableSlots::Nails, 1);
    DollData outfit = Outfit();
    // Added after the selector has started, so the merge must read the record afresh or the crown
    // is lost.
    outfit.itemsToEquip.emplace_back("crown");
    Prefs::SaveDollData(outfit);

    Selector().SetSelectedItemsForDoll();
    Selector().SetSlot(AvailableSlots::Nails, 0);
    Selector().SetSelectedItemsForDoll();
    // Blue has replaced the pending red and is no longer to be removed. Choosing 0 afterwards
    // changes nothing, since the choice was already handed over.
    EXPECT_THAT(Outfit().itemsToEquip, ElementsAre("crown", "blue"));
    EXPECT_TRUE(Outfit().itemsToRemove.empty());
}

} // namespace

} // namespace wenla
