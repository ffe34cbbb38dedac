/*
 * Runs the game one frame at a time, with its time counted in frames rather than read from the
 * computer. The constructor prepares the device and the listeners, and the first Step launches the
 * game; methods that need it running call EnsureLaunched first. The wall clock is the last set
 * time plus the frames since, each a sixtieth of a second. The options are the caller's own
 * object, and changes of clock and size are written back to it.
 */
#include "hosts/drive/driven_game.h"

#include "engine/audio/sound.h"
#include "engine/audio/sound_clip.h"
#include "engine/device/device.h"
#include "engine/input/screen.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/rendering.h"
#include "engine/scene/world.h"
#include "hosts/drive/drive_error.h"
#include "hosts/native/folders.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace wenla {
namespace {

/// This thread's time on the processor. Unlike the wall clock, it does not grow when a busy computer puts
/// the game aside for a while.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    constexpr double kPerSecond = 1e3;
    constexpr double kPerNanosecond = 1e-6;
    // 2 s and 500000 ns give 2000.5.
    return static_cast<double>(now.tv_sec) * kPerSecond + static_cast<double>(now.tv_nsec) * kPerNanosecond;
}

} // namespace

DrivenGame::DrivenGame(DriveOptions& options)
    : options_(options),
      platform_(OpenStorage(options.data, options.ContentFolder(), SqliteSettings::Survives::Crash)),
      run_(std::in_place, platform_) {
    Screen::SetSize(options.size.width, options.size.height);
    for (const KeyValue& fact : options.device) {
        platform_.Configure(fact.key, fact.value);
    }
    Rendering::SetBackend(&backend_);
    World::sceneLoaded.Add(*listener_, [this] { ++scenesLoaded_; });
    Sound::Started().Add(*listener_,
                         [this](const SoundClip& clip) { soundsStarted_.push_back(clip.Name()); });
}

DrivenGame::~DrivenGame() = default;

void DrivenGame::EnsureLaunched() {
    if (!IsLaunched()) {
        Step();
    }
}

void DrivenGame::Step() {
    if (!IsLaunched()) {
        run_->Launch(options_.seed, Now());
    }
    if (Device::WantsToQuit()) {
        throw DriveError("the game has asked to quit");
    }
    // Counted even while paused, so the wall clock goes on as the engine stands still.
    ++framesSinceClockSet_;
    if (!paused_) {
        const double start = ProcessorMilliseconds();
        run_->GetEngine().Step(Now(), [this] {
            if (options_.listFrames) {
                const DrawList& frame = Rendering::Frame();
                mostDrawCalls_ = std::max(mostDrawCalls_, static_cast<int>(frame.Batches().size()));
                // As a window does, it decodes what a cover hides while the cover stands.
                if (!frame.Hidden().empty()) {
                    backend_.Foresee(frame);
                }
            }
        });
        frameMilliseconds_.push_back(ProcessorMilliseconds() - start);
    }
    // Checked before `afterFrame_`, so that call is not made for a frame that logged an error.
    log_.CheckErrors(options_.allowed);
    if (afterFrame_) {
        afterFrame_();
    }
}

int DrivenGame::FramesIn(double seconds) {
    constexpr double kRoundingSlack = 1e-6;
    constexpr double kMostFrames = 1e9;
    // Part of a frame counts as a whole one: 0.01 s is 0.6 frames and gives 1. The slack keeps a
    // product that rounding left just above 15 from giving 16, and the cap keeps the cast within
    // an `int`.
    return static_cast<int>(std::min(kMostFrames, std::ceil(seconds * kFramesPerSecond - kRoundingSlack)));
}

void DrivenGame::Quit() {
    run_.reset();
}

void DrivenGame::SetPaused(bool paused) {
    // Before `paused_` is set, as Step would otherwise launch the game but skip its first frame.
    EnsureLaunched();
    paused_ = paused;
    // In the order a phone tells of them.
    Engine& engine = run_->GetEngine();
    if (paused) {
        engine.SetFocused(false);
        engine.SetPaused(true);
    } else {
        engine.SetPaused(false);
        engine.SetFocused(true);
    }
}

void DrivenGame::SetClock(DateTime now) {
    options_.clock = now;
    // The count restarts with the new base: 90 frames later Clock answers 1.5 s past `now`.
    framesSinceClockSet_ = 0;
    Time::SetWallClock(Now());
}

DateTime DrivenGame::Clock() const {
    return options_.clock.AddSeconds(static_cast<double>(framesSinceClockSet_) / kFramesPerSecond);
}

FrameTime DrivenGame::Now() const {
    return {.elapsed = 1.0 / kFramesPerSecond, .utc = Clock()};
}

void DrivenGame::Resize(PixelSize size) {
    // Kept in the options too, so the next run opens at this size.
    options_.size = size;
    Screen::SetSize(size.width, size.height);
    if (IsLaunched()) {
        Step(); // So that the next command finds everything laid out anew.
    }
}

Bitmap DrivenGame::Screenshot() {
    EnsureLaunched();
    return Rendering::TakeScreenshot();
}

std::string DrivenGame::Photograph() {
    return EncodePng(Screenshot());
}

} // namespace wenla
