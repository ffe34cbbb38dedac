/*
 * Dresses the doll in her room and checks what she wears, what is saved, and what undo, resets,
 * downloads and the story do to her. The tests act through play commands or direct calls on the
 * doll and the room, then compare her with the record in Prefs. The Outfits tests need no room:
 * they check the saved JSON and the style levels alone.
 */
#include "dressup/doll/check_item_complect.h"
#include "dressup/doll/doll_data.h"
#include "dressup/doll/doll_undo_redo.h"
#include "dressup/doll/restoring_doll_state.h"
#include "dressup/room_test.h"
#include "dressup/wardrobe/colorized_sprite.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "dressup/wardrobe/formuls.h"
#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/device/device.h"
#include "engine/render/sprite_renderer.h"
#include "hosts/native/folders.h"
#include "shell/save/prefs.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

namespace {

using DollTest = RoomTest;

TEST(Outfits, AreSavedInTheirFixedFormAndReadLeniently) {
    const DollData outfit{"Wenla", {{"Hats", "hat_cap", {0.5f, 1, 1, 1}}}, {"socks_cat"}, {"hair_bob"}, {}};
    const std::string text = DollData::Serialize(outfit);
    EXPECT_TRUE(text.starts_with(R"({"dollID":"Wenla","equippedItems":[{"group":"Hats","itemName":"hat_cap",)"
                                 R"("itemColor":{"r":0.5,)"))
        << text;
    // Empty lists are written as well, and the key order and spelling are part of the form.
    EXPECT_TRUE(text.ends_with(
        R"("itemsToRemove":["socks_cat"],"itemsToEquip":["hair_bob"],"ModificationsToPerformOnLoad":[]})"))
        << text;
    // Reading and writing again must give the same text, so a field that the reader skips would
    // show up here.
    EXPECT_EQ(DollData::Serialize(DollData::GetData(text).value()), text);
    // Empty or cut-off text gives no outfit at all, while an empty object is an outfit with
    // nothing in it.
    EXPECT_FALSE(DollData::GetData(""));
    EXPECT_FALSE(DollData::GetData("{\"dollID\":"));
    EXPECT_TRUE(DollData::GetData("{}").value().equippedItems.empty());
}

TEST(Outfits, AShareOnAThresholdHasTheHigherLevel) {
    struct Case {
        int carrying, worn, level;
    };
    // The pairs at exactly 10, 20, 50 and 70 percent must get the higher level. One of 10 gives
    // level 2 while 1 of 11, about 9 percent, gives 1; 7 of 10 gives 5 while 9 of 13, about 69
    // percent, stays at 4.
    for (const Case share :
         {Case{1, 11, 1}, {1, 10, 2}, {2, 10, 3}, {4, 9, 3}, {5, 10, 4}, {9, 13, 4}, {7, 10, 5}}) {
        EXPECT_EQ(Formuls::StyleLevel(share.carrying, share.worn), share.level)
            << share.carrying << " of " << share.worn;
    }
}

// A record that holds worn items gets no defaults, and what cannot be taken off alone stays on.
TEST_F(DollTest, OldNumberedListsForgetDroppedEntriesAndRefuseAMissingAction) {
    RestoringDollState::SaveStrList("worn", {"Hats/hat_cap", "Shoes/shoes_red", "Bags/bag_star"});
    // A shorter list over a longer one: the count drops from 3 to 1, and entries 1 and 2 must be
    // erased, not just left beyond the count.
    RestoringDollState::SaveStrList("worn", {"Hats/hat_bow"});
    EXPECT_EQ(Device::Settings().GetInt("alst_worn_cnt"), 1);
    EXPECT_EQ(Device::Settings().GetText("alst_worn_0"), "Hats/hat_bow");
    EXPECT_FALSE(Device::Settings().Has("alst_worn_1"));
    EXPECT_FALSE(Device::Settings().Has("alst_worn_2"));
    EXPECT_EQ(RestoringDollState::LoadStrList("worn"), std::vector<std::string>{"Hats/hat_bow"});

    // Gives the message of an invalid_argument, or empty text when nothing is thrown. An exception
    // of another type passes through and fails the test.
    const auto errorOf = [](const auto& action) -> std::string {
        try {
            action();
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_EQ(errorOf([] { RestoringDollState::SaveList("worn", 1, nullptr); }), "saveFunc can't be empty");
    EXPECT_EQ(errorOf([] { RestoringDollState::LoadList("worn", nullptr); }), "loadFunc can't be empty");
    // The refused save has not touched the count, so the action is checked before anything is
    // written.
    EXPECT_EQ(Device::Settings().GetInt("alst_worn_cnt"), 1);
}

TEST_F(DollTest, ALoadMergesWhatTheStoryAskedForAndAddsNothingOfItsOwn) {
    // Of the four worn items, lost_hat is unknown and dropped, socks_cat is taken off as asked,
    // dress_daisy gives way to top_hoodie, and hair_bob stays despite the request to remove it.
    // The unknown item to equip is dropped too.
    Play(R"(setting Doll_FreeDressUp_Wenla '{"dollID":"Wenla","equippedItems":[{"itemName":"hair_bob"},)"
         R"({"itemName":"lost_hat"},{"itemName":"dress_daisy"},{"itemName":"socks_cat"}],)"
         R"("itemsToEquip":["top_hoodie","nothing"],"itemsToRemove":["socks_cat","hair_bob"]}')");
    EnterRoom();
    Play("expect field Wenla Doll.worn 'hair_bob top_hoodie'");
    const DollData saved = Prefs::GetDollSavedData("Wenla").value();
    // The record above names no groups, so this one was filled in when the outfit was saved.
    EXPECT_EQ(saved.equippedItems.at(1).group, "Tops");
    // Requests are emptied once they are met, or the next load would carry them out again.
    EXPECT_TRUE(saved.itemsToEquip.empty() && saved.itemsToRemove.empty());
}

TEST_F(DollTest, WhatIsNotDownloadedYetStaysInHerOutfitUntilSomethingTakesItsPlace) {
    // Her first clothes come as the game starts; nothing else comes after that.
    Play("serve");
    Play(R"(setting Doll_FreeDressUp_Wenla '{"dollID":"Wenla","equippedItems":[{"itemName":"hair_updo"},)"
         R"({"itemName":"dress_daisy"},{"itemName":"hat_cap","itemColor":{"r":0.5,"g":1,"b":1,"a":1}}]}')");
    Play("load MainMenu");
    Play("serve refused");
    EnterRoom();
    const auto saved = [] {
        // Each name is followed by a space, as in the text built from the worn items at the end,
        // so that the two can be compared whole, order included.
        std::string names;
        const DollData outfit = Prefs::GetDollSavedData("Wenla").value();
        for (const EquippableItemData& item : outfit.equippedItems) {
            names += item.itemName + " ";
        }
        return names;
    };
    EXPECT_TRUE(Wears("dress_daisy"));
    EXPECT_FALSE(Wears("hair_updo") || Wears("hat_cap"));
    // The hairstyle's slot cannot be empty, so a default stands in for it; the face had nothing saved.
    EXPECT_TRUE(Wears("hair_waves"));
    EXPECT_FALSE(Wears("eyes_natural") || Wears("lips_natural"));
    // The record keeps both absent items although she does not show them, and the hat, last in it,
    // keeps its colour.
    EXPECT_THAT(saved(), testing::AllOf(testing::HasSubstr("hair_updo"), testing::HasSubstr("hat_cap")));
    EXPECT_FLOAT_EQ(Prefs::GetDollSavedData("Wenla").value().equippedItems.back().itemColor.r, 0.5f);

    Wenla().EquipItem(Item("hat_flowers"));
    Wenla().SaveDollData();
    // The new hat takes the place of hat_cap, which leaves the record. The hairstyle that merely
    // stands in for hair_updo does not count as a replacement.
    EXPECT_THAT(saved(),
                testing::AllOf(testing::HasSubstr("hair_updo"), testing::Not(testing::HasSubstr("hat_cap"))));
    // A reset puts on her defaults, whether downloaded or not, and the record is what she wears.
    Wenla().ResetDollSpecificItems(true);
    Wenla().SaveDollData();
    std::string worn;
    for (const Ref<EquippableItem>& item : Wenla().GetEquipedPrefItems()) {
        worn += item->Name() + " ";
    }
    EXPECT_EQ(saved(), worn);
}

TEST_F(DollTest, TheCheckRatesStylesAndKeepsHerCovered) {
    EnterRoom();
    const CheckItemComplect& check = *Room().checkComplect;
    // Starts from nothing, so that a garment from the case before cannot affect the score or the
    // cover.
    const auto dress = [&](std::initializer_list<const char*> names) {
        Wenla().UnEquipAll();
        for (const char* name : names) {
            Wenla().EquipItem(Item(name));
        }
        Room().CheckOutfit();
        Play("wait 0.05");
    };
    // A covering garment counts as shown when the doll has a child of that name.
    const auto shows = [](const char* garment) { return bool(Wenla().Owner().FindChild(garment)); };

    dress({"hair_waves", "hat_cat_ears", "top_hoodie", "skirt_denim"});
    EXPECT_EQ(*check.scoreStyles.Find(StyleSlots::Cute), 4);
    EXPECT_EQ(*check.hartsScoreStyles.Find(StyleSlots::Cute), 4);
    EXPECT_EQ(*check.scoreStyles.Find(StyleSlots::Bold), 3);
    EXPECT_TRUE(check.complect);
    EXPECT_FALSE(shows("nightie") || shows("underpants"));

    // The hoodie alone leaves no entry for Bold, rather than a zero, so the style is looked for
    // with Has. It covers her above, so she gets underpants and not the nightie.
    dress({"top_hoodie"});
    EXPECT_FALSE(check.scoreStyles.Has(StyleSlots::Bold));
    EXPECT_FALSE(check.complect || shows("nightie"));
    EXPECT_TRUE(shows("underpants"));

    dress({});
    EXPECT_TRUE(shows("nightie"));
}

TEST_F(DollTest, UndoRestoresAHairstyleAndAWholeResetAndALoadForgetsTheHistory) {
    EnterRoom();
    Play("tap Buttons/Hair\nwait 1\ntap Owned/hair_updo\nwait 0.5\ntap Reset");
    EXPECT_TRUE(Wears("hair_waves"));
    // The history now holds two steps, the choice of hair_updo and the reset. The first undo takes
    // back the reset and the second the choice, after which the Undo button has nothing left to
    // offer.
    Play("tap Undo");
    EXPECT_TRUE(Wears("hair_updo"));
    Play("tap Undo");
    EXPECT_TRUE(Wears("hair_waves"));
    Play("expect not visible Undo\nwait 0.5\ntap Redo");
    EXPECT_TRUE(Wears("hair_updo"));

    // As when the other mode is entered for the first time.
    Play("setting Doll_FreeDressUp_Wenla ''");
    EnterRoom();
    // One step each way was left after the last redo, so both buttons would still show if the load
    // had kept the history.
    Play("expect not visible Undo\nexpect not visible Redo");
}

TEST_F(DollTest, UndoAndRedoBringBackTheColoursThatWereChosen) {
    EnterRoom();
    constexpr Color kRose{0.9f, 0.6f, 0.8f, 1};
    constexpr Color kMint{0.4f, 0.5f, 0.9f, 1};
    const auto colorOf = [](const char* name) { return Wenla().ColorOfDisplayedItem(Item(name)); };
    // Paints whatever was put on last, so it has to follow the step that puts on the garment
    // meant.
    const auto paint = [](Color color) { Wenla().lastEqiped->colorizedSprite->SetColorToSprites(color); };
    const auto tapRow = [this](const char* name) { Play(Format("tap Owned/{}\nwait 0.3", name)); };
    // Noted before anything is painted, to compare with at the end.
    const std::optional<Color> ownColor = colorOf("dress_daisy");
    ASSERT_TRUE(ownColor);
    Play("tap Buttons/Dresses\nwait 1");
    // Sunny, daisy, then sunny again, with daisy painted in between. The colour was changed after
    // daisy went on, so it has to be noted when daisy is replaced.
    tapRow("dress_sunny");
    tapRow("dress_daisy");
    paint(kRose);
    tapRow("dress_sunny");

    // A replaced dress comes back as she had coloured it, and the one that replaced it goes again.
    Play("tap Undo\nwait 0.3");
    EXPECT_EQ(colorOf("dress_daisy"), kRose);
    EXPECT_FALSE(Wears("dress_sunny"));
    // An undone dress is put on again by the redo as it was when it came off.
    Play("tap Undo\nwait 0.3");
    EXPECT_FALSE(Wears("dress_daisy"));
    Play("tap Redo\nwait 0.3");
    EXPECT_EQ(colorOf("dress_daisy"), kRose);
    paint(kMint);
    // Daisy comes off in mint, so the redo must bring back mint and not the rose of the earlier
    // undo.
    Play("tap Undo\nwait 0.3\ntap Redo\nwait 0.3");
    EXPECT_EQ(colorOf("dress_daisy"), kMint);

    // Taken off through the question.
    Play("tap Owned/dress_daisy until visible TakeOff/Panel/Choice/Yes within 3\nwait 0.5\n"
         "tap TakeOff/Panel/Choice/Yes\nwait 0.5");
    EXPECT_FALSE(Wears("dress_daisy"));
    Play("tap Undo\nwait 0.3");
    EXPECT_EQ(colorOf("dress_daisy"), kMint);

    // A dress whose colour was never chosen keeps its own look, and is saved so.
    Room().ResetDollItems();
    tapRow("dress_sunny");
    Play("tap Undo\nwait 0.3");
    EXPECT_EQ(colorOf("dress_daisy"), ownColor);
    Room().CheckOutfit();
    bool saved = false;
    const DollData outfit = Prefs::GetDollSavedData("Wenla").value();
    for (const EquippableItemData& item : outfit.equippedItems) {
        // The name alone is not enough: the record must hold the dress's own colour too.
        saved |= item.itemName == "dress_daisy" && item.itemColor == *ownColor;
    }
    EXPECT_TRUE(saved);
}

TEST_F(DollTest, TheStoryShowsTheLastStageThatSheHasReached) {
    EnterRoom();
    StoryModController& story = *StoryModController::Instance;
    const auto shows = [&](const char* trouble) { return Find(trouble).IsActiveInWorld(); };
    story.inStory = true;
    // The troubles of one stage show together while those of others stay hidden, so stages do not
    // pile up.
    story.UpgradeStoryDollState(static_cast<StoryDollStages>(35));
    Wenla().SetTerrableFace(true);
    EXPECT_TRUE(shows("sore_cheek") && shows("tired_eyes"));
    EXPECT_FALSE(shows("pimples") || shows("sore_ear"));
    story.inStory = false;
    // Asks the doll to look at the story again now that inStory has changed.
    Wenla().CheckStoryItems();
    EXPECT_FALSE(shows("tired_eyes") || shows("scuffed_knees"));
}

TEST_F(DollTest, AVisitingDollNeitherSavesNorWorksTheRoom) {
    EnterRoom();
    // The player is colouring her dress while a doll of a cut scene dresses.
    ASSERT_TRUE(Wears("dress_daisy"));
    Wenla().SetLastSelectedItem(Item("dress_daisy"));
    Room().ColorItemUse();
    Play("wait 0.5\nexpect visible Colors/Panel");
    // Kept as text, so that a change in any saved field shows in the comparison at the end.
    const std::string before = DollData::Serialize(Prefs::GetDollSavedData("Wenla").value());
    Doll& visitor = World::Instantiate(*Assets::Load<Doll>("heroine/doll#Doll"));
    visitor.InitCutSceneDoll();
    visitor.EquipItem(Item("hat_cap"));
    visitor.EquipItem(Item("hat_beret"));
    // Putting on the beret again asks for something already worn, which in the player's room
    // brings up the TakeOff question. For a visitor that panel must stay away, and the player's
    // colour panel must stay open.
    visitor.EquipItem(Item("hat_beret"));
    visitor.SaveDollData();
    Play("wait 0.5\nexpect not visible TakeOff/Panel\nexpect visible Colors/Panel");
    EXPECT_EQ(DollData::Serialize(Prefs::GetDollSavedData("Wenla").value()), before);
}

TEST_F(DollTest, TakingOffWhatSheNoLongerWearsLeavesTheSlotsOfWhatSheDoes) {
    EnterRoom();
    Wenla().EquipItem(Item("hat_cap"));
    Play("wait 0.1");
    // Counted with the cap on. Swapping it for another hat must give the same number.
    const std::size_t worn = Find("Wenla").FindAllBelow<EquippableItem>().size();
    // As a redo asks for a hat that a reset has replaced since.
    Wenla().UnequipItem(Item("hat_beret"), false, Item("hat_beret"), true);
    EXPECT_TRUE(Wears("hat_cap"));
    // Shows whether the cap still holds its slot. Had the refused beret freed it, the sun hat
    // would go on beside the cap and the count below would be one higher.
    Wenla().EquipItem(Item("hat_sun"));
    EXPECT_FALSE(Wears("hat_cap"));
    Play("wait 0.1");
    EXPECT_EQ(Find("Wenla").FindAllBelow<EquippableItem>().size(), worn);
}

TEST_F(DollTest, EveryItemCanBeWornAndIsLetGoAfterwards) {
    Play("options --size 270x480");
    EnterRoom();
    // A texture is only loaded when it is drawn.
    const TemporaryFolder pictures;
    const std::string draw = Format("shot '{}/room.png'", pictures.Path().string());
    // The wait gives textures that are no longer needed time to go, and the shot loads those in
    // view, so both measurements are taken under like conditions.
    const auto textureBytes = [&] {
        return Play("wait 3\n" + draw + "\nstats").At("textureBytes").AsInteger();
    };
    const std::int64_t atFirst = textureBytes();
    for (const Ref<EquippableItemGroup>& group : Wenla().dollGroups->groups) {
        for (const Ref<EquippableItem>& item : group->items) {
            // Skips what she already wears, since asking for it again is not a plain change of
            // clothes, and passes over an item for which no copy comes back.
            if (const Ref<EquippableItem> copy =
                    Wenla().HasItemEquipped(item) ? nullptr : Wenla().EquipItem(item)) {
                for (const Ref<SpriteRenderer>& layer : copy->Owner().FindAllBelow<SpriteRenderer>()) {
                    EXPECT_TRUE(layer->sprite) << layer->Label();
                }
            }
        }
        // A shot after each group loads the textures of what she wears by then, which gives the
        // final measurement something that must have been let go.
        Play("wait 0.05\n" + draw);
    }
    Room().ResetDollItems();
    // Allows 8 MiB, or 8388608 bytes, above the first measurement.
    constexpr std::int64_t kButtonsAndSparkles = 8 << 20;
    EXPECT_LT(textureBytes(), atFirst + kButtonsAndSparkles);
}

} // namespace

} // namespace wenla
