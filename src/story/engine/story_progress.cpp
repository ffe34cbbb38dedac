// The story's memory: saving it, continuing it, starting it anew and finishing it.
#include "dressup/doll/doll_data.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "shell/save/prefs.h"
#include "shell/transitions/loading_screen.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/map/road_map_manager.h"
#include "story/steps/story_action.h"
#include "story/tutorial/tutor_brain.h"

namespace wenla {

namespace {

DollData EmptyOutfit(const std::string& dollID) {
    DollData outfit;
    outfit.dollID = dollID;
    return outfit;
}

/// The number of chapters when they are all finished, and the first chapter for an unknown id.
int ChapterIndex(const std::vector<Chapter>& chapters, const std::string& chapterID) {
    // The end marker becomes an index just past the last chapter. With three chapters it gives 3,
    // which `HasIndex` refuses, so `SaveProgress` would write the same marker back.
    if (chapterID == StoryModController::EndOfContentID) {
        return Count(chapters);
    }
    for (int index = 0; index < Count(chapters); ++index) {
        if (chapters[index].chapterID == chapterID) {
            return index;
        }
    }
    Log::Warning("The saved chapter '{}' is unknown; starting from the first", chapterID);
    return 0;
}

} // namespace

// Writes the outfit and the progress as a pair, so that a continue can put back the clothes that
// belong to the chapter it restarts.
void StoryModController::SaveProgress() {
    CurrentProgressData.currentChapterID = HasIndex(Chapters(), chapterNumber_)
                                               ? Chapters()[chapterNumber_].chapterID
                                               : std::string(EndOfContentID);
    // With no saved outfit an empty one is backed up under her id, so `RestoreOutfit` still has
    // something to put back.
    Prefs::SaveDollBackUp(Prefs::GetDollSavedData(mainCharacterId).value_or(EmptyOutfit(mainCharacterId)));
    Prefs::SetCurrentStoryProgress(CurrentProgressData);
}

// The reset must come first, since it sets the chapter number to 0 and clears the progress. Saving
// comes last and replaces the stored record, which the reset itself does not write.
void StoryModController::StartNewStory() {
    inStory = true;
    ResetStoryState();
    StartCurrentChapter();
    SaveProgress();
}

// Leaves `inStory` and the stored progress record as they are; a caller that wants the record
// replaced has to save afterwards.
void StoryModController::ResetStoryState() {
    CancelWaits();
    modelShowTime = false;
    Prefs::SetMainStoryComplete(false);
    Prefs::SaveDollData(EmptyOutfit(mainCharacterId));
    Prefs::SetModelShowAvailable(false);
    CurrentProgressData = {};
    chapterNumber_ = 0;
    // Goes through the expansions' chapters too, as a new story may run on into them.
    for (const Chapter* chapter : AllChapters()) {
        chapter->ResetActions();
    }
    CloseAllLocations();
}

// Whatever a step was waiting for belongs to the story that is being left.
void StoryModController::CancelWaits() {
    // Three kinds of waiting end here: callbacks tied to the restart count, the controller's own
    // routines, and what the steps themselves hold.
    ++restarts_;
    StopRoutines();
    TutorBrain::inst().ResetTutorState();
    for (const Chapter* chapter : AllChapters()) {
        for (const Ref<StoryAction>& action : chapter->actions) {
            if (action) {
                action->CancelWaits();
            }
        }
    }
}

// Sets the live flag and the saved status together, so that they agree; home is the one location
// left open.
void StoryModController::CloseAllLocations() {
    for (const Ref<Location>& location : locations) {
        const bool isHome = location == locations.front();
        location->locked = !isHome;
        Prefs::SetLocationStatus(*location, isHome);
    }
}

// Settles the content block first and the chapter second, because a chapter id is looked up among
// the chapters of the current block.
void StoryModController::LoadProgress() {
    inStory = true;
    CancelWaits();
    CurrentProgressData = Prefs::CurrentStoryProgress().value_or(ProgressData());
    const int content = CurrentProgressData.currentContentID;
    // An expansion's id is its index in the list. If that index is gone, the saved chapter id
    // means nothing either, so both are replaced before anything reads them.
    if (content != ProgressData::kMainStory && !HasIndex(DlCExpansions, content)) {
        Log::Warning("The saved expansion {} is unknown; starting the main story", content);
        CurrentProgressData.currentContentID = ProgressData::kMainStory;
        CurrentProgressData.currentChapterID = mainStoryChapters.at(0).chapterID;
    }
    AssignContent(CurrentProgressData.currentContentID);

    const int chapter = ChapterIndex(Chapters(), CurrentProgressData.currentChapterID);
    // The very first chapter starts undressed, with no backup. The first chapter of an expansion
    // takes the other branch, so there she keeps her clothes and her last place on the map.
    if (chapter == 0 && CurrentProgressData.currentContentID == ProgressData::kMainStory) {
        Prefs::ResetBackUp(mainCharacterId);
        Prefs::SaveDollData(EmptyOutfit(mainCharacterId));
    } else {
        RoadMapManager::LoadLastLocation = true;
        lastLocation = nullptr;
        for (const Ref<Location>& location : locations) {
            // The first location of that name wins; with no match `lastLocation` stays empty.
            if (!lastLocation && location->Name() == CurrentProgressData.lastSavedLocation) {
                lastLocation = location;
            }
        }
        RestoreOutfit();
    }
    StartStoryFrom(chapter);
}

// Drops what steps have booked since the doll last saved: those steps are about to play again.
void StoryModController::RestoreOutfit() {
    // The backup is used up by restoring it. Without one the saved outfit stays as it is.
    if (const std::optional<DollData> backup = Prefs::GetDollBackUp(mainCharacterId)) {
        Prefs::SaveDollData(*backup);
        Prefs::ResetBackUp(mainCharacterId);
    }
}

// A chapter index past the end means that the block was finished when it was saved. Then the next
// block is tried, and if there is none the story is disabled, but home is still loaded.
void StoryModController::StartStoryFrom(int chapter) {
    InitLocations();
    chapterNumber_ = chapter;
    if (const Chapter* current = CurrentChapter()) {
        current->ResetActions();
        StartCurrentChapter();
    } else if (TryToContinueWithNextContent()) {
        return;
    } else {
        statement = Statements::disabled;
    }
    LoadHome(true);
}

// Nothing is saved here: the record keeps its end of content until the block's first chapter ends.
bool StoryModController::TryToContinueWithNextContent() {
    // When expansion 0 of two is finished this asks for 1 and gets it; when 1 is finished, 2 has
    // no index and nothing changes.
    if (!AssignDLCContent(CurrentProgressData.currentContentID + 1)) {
        return false;
    }
    StartCurrentChapter();
    LoadHome(true);
    return true;
}

void StoryModController::AssignContent(int id) {
    CurrentProgressData.currentContentID = id;
    // Entering the first expansion opens the model show. Other ids leave the flag as the progress
    // data has it.
    if (id == 0) {
        CurrentProgressData.achievementsAvailable = true;
    }
}

bool StoryModController::AssignDLCContent(int id) {
    // Tested before anything is assigned, so a refusal leaves both the content and the chapter
    // number untouched.
    if (!HasIndex(DlCExpansions, id)) {
        return false;
    }
    AssignContent(id);
    chapterNumber_ = 0;
    return true;
}

void StoryModController::FinishStory() {
    statement = Statements::disabled;
    Prefs::SetMainStoryComplete(true);
    // Moving on before saving makes the record name the next block's first chapter. With no next
    // block the chapter number stays past the end and the end marker is saved, so a later continue
    // asks for the next block again.
    const bool hasMore = AssignDLCContent(CurrentProgressData.currentContentID + 1);
    SaveProgress();
    if (hasMore) {
        StartCurrentChapter();
    }
}

void StoryModController::LoadHome(bool behindClouds) const {
    using Style = LoadingScreen::ScreenStyle;
    LoadingScreen::Instance->LoadNewScene(locations.at(0)->scene.key,
                                          behindClouds ? Style::Clouds : Style::Black);
}

} // namespace wenla
