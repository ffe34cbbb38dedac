/*
 * Exercises quest drawing from inside the loaded dress-up room, after checking how a raw quest
 * record is taken apart. The tests reach the room's quest system, replace its quest lists where a
 * small, known choice is needed, and then call GenerateQuest or GetQuest. Results are read back
 * both from the system's own fields and from the stored settings, where the drawn numbers and the
 * quest frequencies are kept. Free dress-up and the story store their quest numbers under
 * different keys, so the expected key depends on the mode.
 */
#include "dressup/quests/quest_data.h"
#include "dressup/quests/quest_system.h"
#include "dressup/room_test.h"
#include "engine/core/lists.h"
#include "shell/save/prefs.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

namespace {

using testing::ElementsAre;

class QuestTest : public RoomTest {
protected:
    static QuestSystem& Quests() { return *Room().questSystem; }
};

TEST(QuestRecords, SplitIntoTextsStylesAndCategories) {
    // Newlines and slashes both separate parts, so the first part gives two texts. The parts "x"
    // and "costs $5" appear in no text, and "#_40" yields Slot::NUM_OF instead of being dropped.
    const std::string record = "A ball.\nBe grand./$_4/ $_9/$_8/A hat/#_8/#_40/x/costs $5";
    EXPECT_THAT(QuestSystem::GetStoryTextFromRecord(record), ElementsAre("A ball.", "Be grand.", "A hat"));
    EXPECT_THAT(QuestSystem::GetStylesFromRecord(record),
                ElementsAre(StyleSlots::Elegant, StyleSlots::Passionate, StyleSlots::All, StyleSlots::Cute));
    EXPECT_THAT(QuestSystem::GetGroupFromRecord(record), ElementsAre(Slot::Hats, Slot::NUM_OF));
    // An empty record still has a style, All, while a style mark without its number throws.
    EXPECT_THAT(QuestSystem::GetStylesFromRecord(""), ElementsAre(StyleSlots::All));
    EXPECT_THROW(QuestSystem::GetStylesFromRecord("$_"), std::invalid_argument);
}

TEST_F(QuestTest, EveryDrawPairsAndAQuestRestsBeforeItComesBack) {
    EnterRoom();
    std::vector<int> drawn;
    for (int draw = 0; draw < 300; ++draw) {
        Quests().GenerateQuest();
        ASSERT_TRUE(Contains(Quests().questStyles, Quests().GetQuestGroupsStyle())) << Quests().choosenQuest;
        ASSERT_EQ(Quests().choosenQuestTexts.size(), 3u);
        EXPECT_EQ(Prefs::GetQuestfrequency(std::to_string(Prefs::QuestNumber())), Quests().frequencyQuest);
        // Numbers are kept once each, so the final size counts different quests: 300 draws have to
        // reach every available one.
        if (!Contains(drawn, Prefs::QuestNumber())) {
            drawn.push_back(Prefs::QuestNumber());
        }
    }
    EXPECT_EQ(drawn.size(), Quests().questsData->AvailableQuests.size());
}

TEST_F(QuestTest, TheDrawEndsWhenAllAreRestingAndWhenNothingPairs) {
    EnterRoom();
    QuestData& data = *Quests().questsData;
    data.AvailableQuests = {{"quest_picnic"}, {"quest_circus"}};
    data.AvailableDopQuests = {{"extra_funny_hat"}};
    // The key starts with the quest's index in AvailableQuests, so both quests are resting here.
    // The draw must still return, and it settles on quest 1, paired with the hat extra.
    Play("setting 0Questfrequency 99\nsetting 1Questfrequency 99");
    Quests().GenerateQuest();
    EXPECT_EQ(Prefs::QuestNumber(), 1);
    EXPECT_THAT(Quests().questGroups, ElementsAre(Slot::Hats));

    // Only the picnic quest remains, and it pairs with no extra. It is drawn all the same, with
    // kNoQuest stored as the extra's number.
    data.AvailableQuests.pop_back();
    Play("setting 0Questfrequency 0");
    Quests().GenerateQuest();
    EXPECT_EQ(Prefs::QuestNumber(), 0);
    EXPECT_EQ(Prefs::DopQuestNumber(), QuestSystem::kNoQuest);
}

TEST_F(QuestTest, AQuestLastsForItsDayUnlessItsStoredNumberIsGone) {
    const auto visit = [&](std::string_view setUp) {
        // The clock or setting has to change before the room is entered and the quest asked for.
        Play(setUp);
        EnterRoom();
        Quests().GetQuest();
        return Prefs::QuestNumber();
    };
    const int first = visit("wait 3");
    EXPECT_EQ(visit("clock 2026-07-01T20:00:00"), first);
    // Only twelve hours after the previous visit, but on the next calendar day, which is enough
    // for a new quest.
    EXPECT_NE(visit("clock 2026-07-02T08:00:00"), first);
    // 900 lies beyond the list, so the stored number must be replaced and not used as an index.
    EXPECT_LT(visit("setting QuestNumber_FreeDressUp 900"), 900);
    visit("setting DopQuestNumber_FreeDressUp 900");
    EXPECT_LT(Prefs::DopQuestNumber(), 900);
}

TEST_F(QuestTest, TheStoryDropsAnExtraQuestWhoseCategoryIsClosed) {
    EnterRoom();
    Quests().questsData->AvailableDopQuests = {{"extra_funny_hat"}};
    StoryModController::Instance->inStory = true;
    Quests().GenerateQuest();
    // With hats closed the extra is stored as -1. Once they are open, the same draw stores index
    // 0, the only extra in the list.
    Play("expect setting DopQuestNumber_Story -1\nsetting HatsGroupOpen 1");
    Quests().GenerateQuest();
    Play("expect setting DopQuestNumber_Story 0");
}

TEST_F(QuestTest, MarkersShowWhatTheOpenCategoryShouldHaveAndAreTickedByIt) {
    EnterRoom();
    // Shoes is the quest's own category and has its own style, Bold, so its marker is expected to
    // show that. Dresses is outside it, and there the ticks follow the dress she wears: changing
    // to dress_sunny swaps them.
    Quests().FillQuestFakeData("Picnic/Be cute", "Shoes", {StyleSlots::Cute, StyleSlots::Bold}, {Slot::Shoes},
                               {StyleSlots::Bold});
    Play(R"(
        tap Buttons/Dresses
        wait 1
        expect field Marker[1] Toggle.isOn true
        expect field Marker[2] Toggle.isOn false
        tap Owned/dress_sunny
        expect field Marker[1] Toggle.isOn false
        expect field Marker[2] Toggle.isOn true
        tap Items/Back
        wait 1
        tap Buttons/Shoes
        wait 1
        expect field Markers/Marker StyleTrackMarker.style Bold)");
}

} // namespace

} // namespace wenla
