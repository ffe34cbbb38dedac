/*
 * Sets the button's visibility from the story's progress at start, and turns a permitted press
 * into a scene change or, while dress-up content is missing, into a download request.
 */
#include "dressup/show/model_show_btn.h"

#include "shell/content/download_manager.h"
#include "shell/transitions/loading_screen.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

using AddressableLoading::DownloadManager;

void ModelShowBtn::OnStart() {
    // Outside the story mode the button keeps the active state that its scene gave it.
    if (StoryModController::InStoryMod()) {
        Owner().SetActive(StoryModController::Instance->CurrentProgressData.modelShowAvailable);
    }
}

void ModelShowBtn::Travel() {
    if (!StoryModController::IsBusy() && MayTravel()) {
        GoToModelShow();
    }
}

void ModelShowBtn::GoToModelShow() const {
    if (DownloadManager::Instance->DressUpDownloaded()) {
        LoadingScreen::Instance->LoadNewScene(travelLoc->scene.key);
    } else {
        DownloadManager::Instance->DressUpButtonPressed();
    }
}

} // namespace wenla
