/*
 * Feeds a fixed quest into the QuestSystem and, when a style panel is set, plays a short lesson on
 * the extra quest's stressed word. Initialize reads both records, fills the quest system first and
 * then the labels, and starts Teach last. Teach drives ResizeSpecialWord, which rebuilds the text
 * each frame from dopQuestText_, so that string must be set before the routine starts.
 */
#include "story/tutorial/fake_quest_system.h"

#include "dressup/quests/quest_system.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/room/group_icon_getter.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/text_tools.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {
namespace {

constexpr float kLinesDelay = 1;
constexpr float kLookSeconds = 2;
// The stressed word's sizes, above the label's own.
constexpr float kSwollen = 10;
constexpr float kHeld = 6;
constexpr float kDipped = -4;

} // namespace

void FakeQuestSystem::Describe(TypeTable<FakeQuestSystem>& type) {
    type.Base<WindowsManager>()
        .Required("questSystem", &FakeQuestSystem::questSystem)
        .Required("fakeQuests", &FakeQuestSystem::fakeQuests)
        .Required("fakeDopQuests", &FakeQuestSystem::fakeDopQuests)
        .Field("panelStyleShow", &FakeQuestSystem::panelStyleShow)
        .Field("storyText", &FakeQuestSystem::storyText)
        .Field("styleText", &FakeQuestSystem::styleText)
        .Field("dopStoryText", &FakeQuestSystem::dopStoryText)
        .Field("dopQuestStyle", &FakeQuestSystem::dopQuestStyle)
        .Field("groupImage", &FakeQuestSystem::groupImage)
        .Field("groupText", &FakeQuestSystem::groupText)
        .Field("lines", &FakeQuestSystem::lines)
        .Field("exitButton", &FakeQuestSystem::exitButton)
        .Field("speed", &FakeQuestSystem::speed)
        .Operation("PressButtonFackeStyle", &FakeQuestSystem::PressButtonFackeStyle)
        .Operation("PressButtonCloseFackePanel", &FakeQuestSystem::PressButtonCloseFackePanel);
}

void FakeQuestSystem::Validate(ContentCheck& check) const {
    WindowsManager::Validate(check);
    // Initialize and Teach use these four unchecked once a panel is set.
    check.Expect(!panelStyleShow || (dopStoryText && dopQuestStyle && lines && exitButton),
                 "its lesson needs a dopStoryText, a dopQuestStyle, lines and an exitButton");
}

void FakeQuestSystem::Initialize(bool OnlyFackeQuest) {
    const std::string quest = fakeQuests.Text();
    const std::string extra = fakeDopQuests.Text();
    questSystem->FillQuestFakeData(quest, extra, QuestSystem::GetStylesFromRecord(quest),
                                   QuestSystem::GetGroupFromRecord(extra),
                                   QuestSystem::GetStylesFromRecord(extra));
    // The joined record yields the story at 0, the style at 1 and the extra quest at 2; at()
    // throws when an entry is absent.
    const std::vector<std::string> texts =
        QuestSystem::GetStoryTextFromRecord(quest + QuestSystem::fieldSeperator + extra);
    if (storyText) {
        storyText->SetText(texts.at(0));
    }
    if (styleText) {
        styleText->SetText(texts.at(1));
    }
    ShowGroup();
    if (!panelStyleShow) {
        return;
    }
    panelStyleShow->ActivatePanel(questSystem->questStyles);
    if (OnlyFackeQuest) {
        return;
    }
    // Kept with its markers, since every resize splits it anew.
    dopQuestText_ = texts.at(2);
    dopStoryText->SetText(
        ShowRedSpecialWordInDopquest(dopQuestText_, TruncateToInt(dopStoryText->size), "grey"));
    dopQuestStyle->slot = questSystem->GetQuestGroupsStyle();
    dopQuestStyle->Activate(false);
    // Not on its own object, which is hidden until the window opens. One that an earlier initialisation
    // started goes on beside it.
    GameDressUp::corRunner().StartRoutine(Teach());
}

void FakeQuestSystem::ShowGroup() const {
    if (!groupImage || !groupText) {
        return;
    }
    const GroupIconGetter& icons = *GameDressUp::Instance->groupIconGetter;
    // A slot without group info leaves the image and text as they were.
    if (const GroupGetter* group = icons.GetGroupInfoFromSlot(questSystem->questGroups.at(0))) {
        groupImage->sprite = group->sprite;
        groupText->SetTerm(group->name);
    }
}

void FakeQuestSystem::PressButtonFackeStyle() {
    Initialize(false);
    Show();
}

std::string FakeQuestSystem::ShowRedSpecialWordInDopquest(std::string_view dopText, int size,
                                                          std::string_view color) {
    // "Wear %blue% shoes" splits into three pieces, and only "blue" gets the size and colour. With
    // fewer than two markers the text comes back unchanged.
    const std::vector<std::string> pieces = Split(dopText, specialWordFieldSeperator);
    if (pieces.size() < 3) {
        return std::string(dopText);
    }
    return Format("{}<size={}> <color={}>{}</color></size>{}", pieces[0], size, color, pieces[1], pieces[2]);
}

// At the default speed of 40 the four resizes cover 10, 4, 10 and 4 units, about 0.7 seconds, and
// the pauses add 5, so the exit button appears after roughly 5.7 seconds.
Routine FakeQuestSystem::Teach() {
    co_await Seconds(kLinesDelay);
    lines->SetActive(true);
    co_await Seconds(kLookSeconds);
    co_await ResizeSpecialWord(0, kSwollen);
    co_await ResizeSpecialWord(kSwollen, kHeld);
    co_await Seconds(kLookSeconds);
    co_await ResizeSpecialWord(kHeld, kDipped);
    co_await ResizeSpecialWord(kDipped, 0);
    exitButton->SetActive(true);
}

Routine FakeQuestSystem::ResizeSpecialWord(float from, float to) {
    // The exact comparison relies on MoveTowards stopping at the target instead of passing it, and
    // on a speed above zero. At speed 40 and 60 frames a second a step is about 0.67, so going
    // from 0 to 10 takes about 15 frames.
    for (float extra = from; extra != to;) {
        extra = MoveTowards(extra, to, Time::Delta() * speed);
        // Truncated, so a label of 30 with 0.67 extra is still drawn at 30.
        const int size = TruncateToInt(dopStoryText->size + extra);
        dopStoryText->SetText(ShowRedSpecialWordInDopquest(dopQuestText_, size, "red"));
        co_await NextFrame();
    }
}

} // namespace wenla
