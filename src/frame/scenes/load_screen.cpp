/*
 * Shows or hides its own object, and calls back two frames after the request.
 */
#include "frame/scenes/load_screen.h"

namespace wenla {

void LoadScreen::Show(Callback<> callback) {
    // Activated before the routine starts, since an inactive object cannot host one.
    Owner().SetActive(true);
    isShowed_ = true;
    StartRoutine(ShowYield(std::move(callback)));
}

Routine LoadScreen::ShowYield(Callback<> callback) {
    co_await NextFrame();
    co_await NextFrame();
    callback();
}

Routine LoadScreen::HideYield(Callback<> callback) {
    co_await NextFrame();
    co_await NextFrame();
    Owner().SetActive(false);
    isShowed_ = false;
    callback();
}

} // namespace wenla
