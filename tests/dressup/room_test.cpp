/*
 * Plays through the dress-up room as a player would, with taps, waits and expectations written as
 * Play scripts, and calls the room's managers directly where timing or exact values matter.
 * Settings that the room acts on as it starts are written before it is loaded, and a change of
 * mode is followed by another load. The tests cover the item lists, taking off and buying, the
 * camera, snapshots, backgrounds, and what story mode closes or opens. Several make a second
 * request while the first is still under way, to fix which of the two counts.
 */
#include "dressup/room_test.h"

#include "dressup/camera_manager.h"
#include "dressup/doll/doll_data.h"
#include "dressup/panels/background_selector.h"
#include "dressup/panels/converter_items_to_image.h"
#include "dressup/panels/panel_purchase_item.h"
#include "dressup/room/back_to_city_button.h"
#include "dressup/room/button_group.h"
#include "dressup/room/buttons_groups_manager.h"
#include "dressup/room/buttons_wardrobe_manager.h"
#include "dressup/room/item_button.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "shell/coins/gold_counter.h"
#include "shell/pictures/cash_image_doll.h"
#include "shell/save/prefs.h"
#include "shell/transitions/loading_screen.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

namespace {

// Shares the room helpers of RoomTest, including its setting of a completed story, and adds only
// the switch to story mode.
class StoryRoomTest : public RoomTest {
protected:
    /// In story mode, with no step running.
    void EnterStoryRoom() {
        // The flag must be up before the room loads, because the room arranges its buttons and
        // categories for the mode it starts in.
        Play("until scene MainMenu");
        StoryModController::Instance->inStory = true;
        EnterRoom();
    }
};

TEST_F(RoomTest, RowsAreReversedButForThoseUnlockedLast) {
    // Written before the room is entered. The higher number is the later unlock, so star (5) is
    // expected ahead of heart (2).
    Play("setting glasses_heartnumberUnlocking 2\nsetting glasses_starnumberUnlocking 5");
    EnterRoom();
    Play("tap Buttons/Hair\nwait 1");
    // Her bed-head, the rival's fright and the hairdresser's five dyed styles are left out of the list,
    // though the natural twins of those styles stay in it.
    const std::vector<Ref<EquippableItem>>& listed = Room().bWM->warobeGroupItems;
    // One bed-head, one fright and five dyed styles make the 7 that are missing.
    EXPECT_EQ(listed.size() + 7, Wenla().dollGroups->GroupFor(Slot::Hair)->items.size());
    EXPECT_FALSE(Contains(listed, Item("hair_curls_pink")));
    EXPECT_TRUE(Contains(listed, Item("hair_curls")));

    const Ref<EquippableItemGroup> glasses = Wenla().dollGroups->GroupFor(Slot::Glasses);
    Room().bWM->CreateButtons(glasses->items);
    Play("wait 0.1");
    std::vector<Ref<EquippableItem>> expected{Item("glasses_star"), Item("glasses_heart")};
    // After the two unlocked last, the remaining glasses follow from the back of the group to its
    // front; the Contains check keeps those two from being listed twice.
    for (auto item = glasses->items.rbegin(); item != glasses->items.rend(); ++item) {
        if (!Contains(expected, *item)) {
            expected.push_back(*item);
        }
    }
    std::vector<Ref<EquippableItem>> shown;
    for (const Ref<ItemButton>& row : Find("Owned").FindAllBelow<ItemButton>()) {
        shown.push_back(row->myItem);
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(RoomTest, TheRowOfAWornItemAsksToTakeItOffUnlessSheNeedsIt) {
    EnterRoom();
    // Hair cannot be taken off, so its panel offers Ok without Yes and she keeps hair_waves. The
    // dress can go, and its colour button and selected mark must go with it.
    Play(R"(
        tap Buttons/Hair
        wait 1
        tap Owned/hair_waves
        wait 0.5
        expect text TakeOff/Panel/Title Hair
        expect not visible TakeOff/Panel/Choice/Yes
        tap TakeOff/Panel/Ok
        wait 0.5
        tap Items/Back
        wait 1
        tap Buttons/Dresses
        wait 1
        tap Owned/dress_daisy
        wait 0.5
        tap TakeOff/Panel/Choice/Yes
        wait 0.5
        expect not visible ColorButton
        expect not visible Owned/dress_daisy/Selected)");
    EXPECT_TRUE(Wears("hair_waves"));
    EXPECT_FALSE(Wears("dress_daisy"));

    // With the item gone, and with one that has no colours to change.
    Room().ColorItemUse();
    // One check after both calls is enough: the colour panel must stay hidden in either case.
    Wenla().EquipItem(Item("dress_sunny"));
    Room().ColorItemUse();
    Play("wait 0.5\nexpect not visible Colors/Panel");
}

TEST_F(RoomTest, ACameraMoveDuringAnotherIsDroppedWithItsCallback) {
    EnterRoom();
    CameraManager& camera = *CameraManager::Instance;
    std::string ended;
    camera.MoveToPosition({1, 2}, 5, [&] { ended += "first "; });
    // Asked for while the first move is still running, so neither the move nor its callback may
    // happen. The final string "first back" proves it, since "dropped " would stand in the middle.
    camera.MoveToDeafultPosition([&] { ended += "dropped "; });
    Play("wait 1");
    EXPECT_EQ(CameraManager::Cam()->size, 5);
    EXPECT_FALSE(camera.inDeafult);
    EXPECT_NEAR(Wenla().Position().x, -0.6f, 0.01f);
    // The same request is accepted now, because the earlier move has ended.
    camera.MoveToDeafultPosition([&] { ended += "back"; });
    Play("wait 1");
    EXPECT_EQ(ended, "first back");
    EXPECT_TRUE(camera.inDeafult);
}

TEST_F(RoomTest, TheShowWantsAnOutfitThatItHasNotSeen) {
    EnterRoom();
    // Records the outfit she has on as one already shown. The room is then loaded again, so that
    // it starts with a show that is not ready and asks before going on in the same outfit.
    Prefs::SaveModelShowItems({Prefs::GetDollSavedData("Wenla").value().equippedItems}, "Wenla");
    EnterRoom();
    Play(R"(
        expect visible Show/NotReady
        tap Show
        wait 0.5
        tap SameOutfit/Panel/Yes
        wait 0.5
        tap Buttons/Dresses
        wait 1
        tap Owned/dress_sunny
        expect visible Show/Ready)");
}

TEST_F(RoomTest, HoldingZWipesTheSaveOnlyForADeveloper) {
    EnterRoom();
    // StoryCompleted was set by the fixture's constructor, so finding it unchanged shows that the
    // key did nothing. Once debug.story is set, null means that the setting itself is gone.
    Play("key Z 0.2\nexpect setting StoryCompleted 1");
    Play("setting debug.story 1\nkey Z 0.2\nexpect setting StoryCompleted null");
}

TEST_F(RoomTest, OnlyTheNewestSnapshotIsDeliveredAndItsCopyIsRemoved) {
    EnterRoom();
    ConverterItemsToImage& studio = The<ConverterItemsToImage>();
    std::vector<Ref<Texture>> pictures;
    for (const char* name : {"hat_cap", "top_hoodie"}) {
        // Both requests are made before a frame runs, so the second overtakes the first and only
        // one callback may come. The lambda holds pictures by reference, which works because the
        // vector outlives the wait below.
        studio.GetPictureItem(*Item(name), [&](Ref<Texture> picture) { pictures.push_back(picture); });
    }
    Play("wait 0.2");
    ASSERT_EQ(pictures.size(), 1u);
    // An opaque pixel in the middle shows that an item was really drawn and not just an empty
    // picture.
    EXPECT_EQ(pictures[0]->Pixels().At(pictures[0]->Width() / 2, pictures[0]->Height() / 2).a, 255);
    EXPECT_FALSE(studio.Owner().FindBelow<EquippableItem>());
}

TEST_F(RoomTest, TheSnapshotCameraIsFramedToTheCollidersOfTheItemAndItsChildren) {
    EnterRoom();
    ConverterItemsToImage& studio = The<ConverterItemsToImage>();
    SceneObject& item = World::Create("Boxes");
    // Switched off before any component is added, so the template stays inactive in the world
    // while it is measured.
    item.SetActive(false);
    const EquippableItem& template_ = item.Add<EquippableItem>();
    for (const auto& [size, at] : {std::pair{Vec2{2, 1}, Vec2{0, 0}}, {Vec2{1, 3}, Vec2{4, 2}}}) {
        SceneObject& part = World::Create("Box", item);
        part.SetLocalPosition(at);
        part.Add<BoxCollider>().size = size;
    }
    studio.offset = 1;
    studio.GetPictureItem(template_, {});
    // The framing is done within the call, so no frame has to pass. The camera stands at the mean
    // of the two box centres, (0, 0) and (4, 2), which is (2, 1). The middle of their joint bounds
    // would be (1.75, 1.5), so the two are not interchangeable.
    EXPECT_FLOAT_EQ(studio.cameraCutterImage->cam->size, 3);
    EXPECT_EQ(studio.cameraCutterImage->Position() - studio.placeForSpawn->Position(), (Vec2{2, 1}));

    // Without colliders it stays where it was, and sees nothing.
    SceneObject& bare = World::Create("Bare");
    bare.SetActive(false);
    studio.GetPictureItem(bare.Add<EquippableItem>(), {});
    // With nothing to measure the size drops to 0, though offset is still 1.
    EXPECT_FLOAT_EQ(studio.cameraCutterImage->cam->size, 0);
    EXPECT_EQ(studio.cameraCutterImage->Position() - studio.placeForSpawn->Position(), (Vec2{2, 1}));
}

TEST_F(RoomTest, UnlockingAnItemTakesItsPriceOnceAndCanBeHurried) {
    EnterRoom();
    const Ref<EquippableItem> hat = Item("hat_cap");
    // One coin short, so Pay must lead to the NoCoins panel and not to the hat.
    GoldCounter::Inst().SetCoinsCount(hat->price - 1);
    The<PanelPurchaseItem>().FillPanelValidData(*hat, The<UiImage>());
    Play("wait 0.5\ntap Pay\nwait 0.5\ntap NoCoins/Panel/Yes\nwait 0.5");
    GoldCounter::Inst().SetCoinsCount(3 * hat->price);
    // Three presses with no frame between them must charge once: from three prices, two are left.
    for (int press = 0; press < 3; ++press) {
        The<PanelPurchaseItem>().PressRewardBtn();
    }
    EXPECT_EQ(GoldCounter::Inst().CoinsCount(), 2 * hat->price);
    // The first two taps on Close hurry the unlocking along and do not shut the panel, as Wear is
    // visible after them. The third closes it, and she has the hat on.
    Play("tap Unlock/Panel/Close\ntap Unlock/Panel/Close\nwait 0.5\nexpect visible Wear\ntap "
         "Unlock/Panel/Close");
    EXPECT_TRUE(Wears("hat_cap"));
}

TEST_F(RoomTest, ALaterBackgroundComesWhenChosenAndOnlyIfStillWanted) {
    Play("serve");
    EnterRoom();
    BackgroundSelector& selector = The<BackgroundSelector>();
    ASSERT_TRUE(selector.activeBg);
    // Kept as a copy of the name, because activeBg changes later in the test.
    const std::string bedroom = selector.activeBg->Name();
    // Chosen and then changed while on its way: the later choice wins.
    selector.ChangeBG(BackgroundName::HomePinck);
    selector.ChangeBG(BackgroundName::HomeFirst);
    selector.ChangeBG(BackgroundName::HomeFlowers);
    // The old background stays until the chosen one has arrived, so the room is not left bare
    // meanwhile.
    EXPECT_EQ(selector.activeBg->Name(), bedroom);
    Play("wait 1");
    // "Garden" is the object that belongs to HomeFlowers, the last of the three choices.
    EXPECT_EQ(selector.activeBg->Name(), "Garden");
}

TEST_F(StoryRoomTest, ClosedCategoriesSwallowTapsAndThoseJustOpenedAreShownOff) {
    // Marks the nails as due to open. The room turns this into NailsGroupOpen shortly after it
    // starts, and keeps Blocker up while it shows the category off.
    Play("setting NailsGroupNeedOpen 1");
    EnterStoryRoom();
    // A tap on the locked gloves must not open a list, so Items/Back stays hidden. The nails, just
    // opened, work like any other category.
    Play(R"(
        until setting NailsGroupOpen 1 within 2
        expect visible Buttons/Nails
        until not visible Blocker within 2
        wait 1
        tap Buttons/Glove/Locked
        expect not visible Items/Back
        tap Buttons/Nails
        wait 1
        tap Owned/nails_galaxy
        expect field Wenla Doll.worn has nails_galaxy)");
}

TEST_F(StoryRoomTest, TheBlockerComesDownEvenIfTheListIsHiddenWhileCategoriesOpen) {
    Play("setting NailsGroupNeedOpen 1\nuntil scene MainMenu");
    StoryModController::Instance->inStory = true;
    // Loaded through LoadingScreen and not EnterStoryRoom, so that the test can step in while
    // Blocker is still up.
    LoadingScreen::Instance->LoadNewScene(GameDressUp::kScene);
    Play("until visible Blocker within 10");
    // As a cut scene may, while the first one opens.
    Room().bGM->SetActiveWindow(false);
    // The list stays hidden for two seconds, long enough to interrupt an opening that depended on
    // it. Blocker must still come down afterwards, as it would otherwise keep taking her taps.
    Play("wait 2");
    Room().bGM->SetActiveWindow(true);
    Play("until not visible Blocker within 2\nexpect setting NailsGroupOpen 1");
}

TEST_F(StoryRoomTest, TheStoryButtonAndTheWayToTheMenuAreOnlyInTheFreeRoom) {
    // In story mode the button would load the saved story again, and in its first chapter leave her
    // undressed.
    const char* freeOnly[] = {"Safe/Home", "StoryButton"};
    EnterStoryRoom();
    for (const char* control : freeOnly) {
        EXPECT_FALSE(Find(control).IsActiveInWorld()) << control;
    }
    EXPECT_TRUE(Find("City/Choices").IsActiveInWorld());
    // Changing the flag does not rearrange a room that is already open, hence the second load.
    StoryModController::Instance->inStory = false;
    EnterRoom();
    for (const char* control : freeOnly) {
        EXPECT_TRUE(Find(control).IsActiveInWorld()) << control;
    }
    EXPECT_FALSE(Find("City/Choices").IsActiveInWorld());
}

TEST_F(StoryRoomTest, TheFinerDressesAndTheShowWaitForTheStory) {
    EnterStoryRoom();
    // The plain dress is free while the ball gown carries the story lock. Both Show and the quest
    // button lead to the PlayOn panel, and the quest's own panel must stay shut.
    Play(R"(
        tap Buttons/Dresses
        wait 1
        expect field Owned/dress_sunny WardrobeItemButton.storyLock false
        expect field Owned/dress_ball_gown WardrobeItemButton.storyLock true
        tap Show
        wait 0.5
        tap PlayOn/Panel/Yes
        wait 0.5
        tap QuestButton
        wait 0.5
        expect visible PlayOn/Panel
        expect not visible Quest/Panel)");
}

TEST_F(StoryRoomTest, TheCityButtonsHintEndsWithTheRoom) {
    EnterStoryRoom();
    Room().HelpToExit();
    // By 21 seconds the hint must have begun. It is recognised by the button moving, so its place
    // is compared with that of 0.2 seconds later.
    Play("wait 21");
    const Vec2 place = Find("City/Open").Position();
    Play("wait 0.2");
    EXPECT_NE(Find("City/Open").Position(), place);

    EnterRoom();
    Room().HelpToExit();
    // Nothing is expected here beyond getting through the wait: the room is gone before the hint
    // falls due, and the hint must not reach for its button.
    Play("load MainMenu\nwait 21");
}

} // namespace

} // namespace wenla
