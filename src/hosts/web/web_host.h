/// The game in a page: the first load, and then a frame whenever the browser is about to paint.
#pragma once

#include "hosts/common/frame_pace.h"
#include "hosts/common/game_run.h"
#include "hosts/common/game_view.h"
#include "hosts/web/first_load.h"
#include "hosts/web/openal_output.h"
#include "hosts/web/web_platform.h"

namespace wenla {

/// It lives as long as the page, since the browser's callbacks point to it.
class WebHost {
public:
    /// Throws, with a sentence for the player, when the browser has no WebGL.
    WebHost();

    /// `milliseconds` is the browser's frame clock. Throws when the game cannot start.
    void Frame(double milliseconds);

private:
    /// Makes the canvas's context current for good.
    struct GlContext {
        GlContext();
    };

    void Launch();
    void ListenToPage();
    void FitCanvas();
    void SetHidden(bool hidden);
    /// Inside a touch, when a browser lets sound start.
    void StartSound();

    GlContext context_;
    WebPlatform platform_;
    GameView view_;
    OpenAlOutput sound_;
    GameRun run_;
    FramePace pace_;
    std::optional<FirstLoad> firstLoad_;
    PixelSize canvasSize_;
    std::optional<double> lastFrame_;
    /// Where the last frame was due, in the browser's milliseconds.
    double frameSlot_ = 0;
    bool contextLost_ = false;
    bool hidden_ = false;
    /// Whether the page's cover is still over the game.
    bool covered_ = false;
};

} // namespace wenla
