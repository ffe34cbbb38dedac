/// Reports the browser's touches, mouse and keys to the game.
#pragma once

#include "engine/core/callback.h"

namespace wenla {

class GameView;

/// For the life of the page, which `view` must share. `onInput` is called for every touch, key, and move or
/// turn of the mouse; `onGesture`, inside each event in which a browser lets sound start.
void ListenToInput(const char* canvas, const GameView& view, Callback<> onInput, Callback<> onGesture);

} // namespace wenla
