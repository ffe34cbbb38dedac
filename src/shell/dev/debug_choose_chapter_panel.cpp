/*
 * Makes a button for each chapter and starts the story at the one that is pressed. OnStart fills
 * two lists, one for the main story and one for the expansions, and ChooseChapterList shows one
 * and hides the other. Both Run methods pass through EnterStory, which sets inStory before the
 * controller is told to start. The buttons hold indices into the controller's lists, so those must
 * keep their order.
 */
#include "shell/dev/debug_choose_chapter_panel.h"

#include "engine/core/format.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "shell/dev/debug_modules.h"
#include "shell/dev/list_button.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

namespace {

constexpr int kMainStoryList = -1;
constexpr int kExpansionList = 0;
constexpr Color kExpansionTint = Color::Rgb(0xFFEB04);

StoryModController& EnterStory() {
    StoryModController::Instance->inStory = true;
    return *StoryModController::Instance;
}

} // namespace

void DebugChooseChapterPanel::Describe(TypeTable<DebugChooseChapterPanel>& type) {
    type.Required("buttonSpace", &DebugChooseChapterPanel::buttonSpace)
        .Required("buttonPrefab", &DebugChooseChapterPanel::buttonPrefab)
        .Operation("ChooseChapterList", &DebugChooseChapterPanel::ChooseChapterList)
        .Operation("RunChapter", &DebugChooseChapterPanel::RunChapter);
}

void DebugChooseChapterPanel::OnStart() {
    // Comes before the test for the controller, so the panel also hides where there is no story.
    // The buttons are built even when the switch is off.
    Owner().SetActive(DebugModules::StoryModDebug());
    if (!StoryModController::Instance) {
        return;
    }
    const StoryModController& story = *StoryModController::Instance;
    for (int number = 0; number < Count(story.mainStoryChapters); ++number) {
        Button& button = AddButton(story.mainStoryChapters[number], number);
        button.onClick.Add(*this, [this, number] { RunChapter(number); });
        mainStoryButtons_.emplace_back(button.Owner());
    }
    for (int id = 0; id < Count(story.DlCExpansions); ++id) {
        const std::vector<Chapter>& chapters = story.DlCExpansions[id]->Chapters;
        for (int number = 0; number < Count(chapters); ++number) {
            Button& button = AddButton(chapters[number], number);
            // Here id is the expansion's index, so the first chapter of the second expansion is
            // (1, 0). In ChooseChapterList, 0 means all the expansions.
            button.onClick.Add(*this, [this, id, number] { RunDLCExpansion(id, number); });
            button.Get<UiImage>()->color = kExpansionTint;
            dlcStoryButtons_.emplace_back(button.Owner());
        }
    }
}

Button& DebugChooseChapterPanel::AddButton(const Chapter& chapter, int number) const {
    // The number counts from zero: an ID of 12 at index 3 gives "12_3".
    return AddListButton(*buttonPrefab, *buttonSpace, Format("{}_{}", chapter.chapterID, number));
}

void DebugChooseChapterPanel::ChooseChapterList(int id) {
    // Any other id leaves both lists as they are; without this test it would hide both.
    if (id != kMainStoryList && id != kExpansionList) {
        return;
    }
    for (const Ref<SceneObject>& button : mainStoryButtons_) {
        button->SetActive(id == kMainStoryList);
    }
    for (const Ref<SceneObject>& button : dlcStoryButtons_) {
        button->SetActive(id == kExpansionList);
    }
}

void DebugChooseChapterPanel::RunChapter(int chapterNum) {
    EnterStory().DebugStartNewStoryAt(chapterNum);
}

void DebugChooseChapterPanel::RunDLCExpansion(int id, int chapterNum) {
    EnterStory().DebugStartDLCContent(id, chapterNum);
}

} // namespace wenla
