/*
 * Drives the saved state through its own interfaces: dolls and quests in Prefs, the data version,
 * numbered saves, and the debug speed. Each test starts once the main menu is open and checks what
 * was kept, either by its key or by reading it back.
 */
#include "dressup/doll/doll_data.h"
#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "shell/save/data_migration_utility.h"
#include "shell/save/prefs.h"
#include "shell/save/save_manager.h"
#include "story/engine/story_mod_controller.h"
#include "support/game_test.h"

namespace wenla {

namespace {

class SaveTest : public GameTest {
protected:
    SaveTest() { Play("until scene MainMenu"); }
};

TEST_F(SaveTest, TheStoryAndFreePlayKeepSeparateOutfitsAndQuests) {
    // inStory picks the keys: while it is true they carry _Story, so free play later finds no Ana
    // and a quest number of 0.
    StoryModController::Instance->inStory = true;
    Prefs::SaveDollData({.dollID = "Ana", .itemsToEquip = {"hat"}});
    Prefs::SaveDollBackUp({.dollID = "Ana"});
    Prefs::SaveModelShowItems({}, "Ana");
    Prefs::SetQuestNumber(4);
    for (const char* key :
         {"Doll_Story_Ana", "DollBackup_Story_Ana", "ModelShowOldSet_Story_Ana", "QuestNumber_Story"}) {
        EXPECT_TRUE(Device::Settings().Has(key)) << key;
    }
    EXPECT_EQ(Prefs::GetDollSavedData("Ana").value().itemsToEquip, std::vector<std::string>{"hat"});

    StoryModController::Instance->inStory = false;
    EXPECT_FALSE(Prefs::GetDollSavedData("Ana"));
    EXPECT_EQ(Prefs::QuestNumber(), 0);
}

TEST_F(SaveTest, MigrationResetsTheDayQuestOnlyFromAnOlderVersion) {
    for (const auto& [stored, version, dayQuest] :
         {std::tuple{-1, 2, 0}, {1, 2, 0}, {2, 2, 17}, {3, 3, 17}}) {
        DataMigrationUtility::SetDataVersion(stored);
        // Set anew before each check, so a 0 can only come from the migration. Versions -1 and 1
        // are raised to 2 and lose the 17; 2 and 3 stay as they are.
        Prefs::SetDayQuestGetted(17);
        DataMigrationUtility::CheckData();
        EXPECT_EQ(DataMigrationUtility::DataVersion(), version);
        EXPECT_EQ(Prefs::DayQuestGetted(), dayQuest) << "from version " << stored;
    }
}

TEST_F(SaveTest, AnOlderSaveIsDeletedWithAllItsKeysAndItsIdIsNotUsedAgain) {
    const int first = SaveManager::AddSave({1, 2, 3});
    const int second = SaveManager::AddSave({4, 5, 6});
    SaveManager::DeleteSave(first);
    EXPECT_FALSE(Device::Settings().Has("pexi1_girl"));
    EXPECT_EQ(SaveManager::ReadSave(second).girl_num, 5);
    // Saves 1 and 2 have been given out, so the new one is 3 although 1 is free again.
    SaveManager::AddSave({});
    EXPECT_EQ(SaveManager::GetSavesIndexes(), (std::vector{2, 3}));
}

TEST_F(SaveTest, TheSpeedSwitchDoesNotCompoundFromMenuToMenu) {
    Play("setting debug.x10Speed 1\nload MainMenu\nload MainMenu");
    // A speed multiplied on every load would stand at 100 after two menus.
    EXPECT_EQ(Time::Scale(), 10);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 10 * Time::kDefaultFixedStep);
}

} // namespace

} // namespace wenla
