/// The real game with no screen, on clocks that move only when a frame is asked for.
#pragma once

#include "engine/core/object.h"
#include "engine/core/value.h"
#include "hosts/common/game_run.h"
#include "hosts/drive/drive_options.h"
#include "hosts/drive/drive_platform.h"
#include "hosts/drive/game_log.h"
#include "hosts/drive/offscreen_backend.h"

#include <functional>

namespace wenla {

class DrivenGame {
public:
    static constexpr int kFramesPerSecond = 60;

    /// `options.data` must be set. It is kept up to date, so that it can start the next run.
    explicit DrivenGame(DriveOptions& options);
    ~DrivenGame();

    DrivePlatform& GetPlatform() { return platform_; }
    GameLog& GetLog() { return log_; }

    bool IsLaunched() const { return run_->IsLaunched(); }
    /// Launches the game and runs its first frame, unless that has happened.
    void EnsureLaunched();
    /// One frame; while the game is paused only the wall clock moves. Throws on an error in the log.
    void Step();
    /// Called after each frame, once its settings are stored; none to stop.
    void SetAfterFrame(std::function<void()> call) { afterFrame_ = std::move(call); }
    static int FramesIn(double seconds);
    /// Ends the game properly. Nothing but the log is of use afterwards.
    void Quit();

    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused);
    void SetClock(DateTime now);
    DateTime Clock() const;
    void Resize(PixelSize size);

    int ScenesLoaded() const { return scenesLoaded_; }
    /// The names of the sound clips that were started, oldest first.
    const std::vector<std::string>& SoundsStarted() const { return soundsStarted_; }
    /// The milliseconds that each frame since the last call kept the processor busy.
    std::vector<double> TakeFrameTimes() { return std::exchange(frameMilliseconds_, {}); }
    /// The most draw calls of any frame since the last call; with `--list-frames` only.
    int TakeMostDrawCalls() { return std::exchange(mostDrawCalls_, 0); }
    /// The screen as it would be now.
    Bitmap Screenshot();
    /// The same, as a PNG file's bytes.
    std::string Photograph();

private:
    FrameTime Now() const;

    DriveOptions& options_;
    GameLog log_;
    DrivePlatform platform_;
    OffscreenBackend backend_;
    /// Owns our subscriptions to the engine's events.
    Hold<Object> listener_ = Make<Object>();
    std::vector<std::string> soundsStarted_;
    std::vector<double> frameMilliseconds_;
    int mostDrawCalls_ = 0;
    std::int64_t framesSinceClockSet_ = 0;
    int scenesLoaded_ = 0;
    bool paused_ = false;
    std::function<void()> afterFrame_;
    /// Last, since the game uses all the above as it ends.
    std::optional<GameRun> run_;
};

} // namespace wenla
