/*
 * Loads the given scene through the shared loading screen, so its callers get the same clouds and
 * cover time.
 */
#include "minigames/frame/exits/leave_salon.h"

#include "shell/transitions/loading_screen.h"

namespace wenla {

void LeaveSalonFor(const std::string& scene) {
    constexpr float kCoverSeconds = 0.2f;
    LoadingScreen::Instance->LoadNewScene(scene, LoadingScreen::ScreenStyle::Clouds,
                                          LoadingScreen::AddOption::interstitial, kCoverSeconds);
}

} // namespace wenla
