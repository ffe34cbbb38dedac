/// The game in a window: its events, and a frame loop that sleeps whenever it can.
#pragma once

#include "engine/audio/sound_output.h"
#include "hosts/common/frame_pace.h"
#include "hosts/common/game_run.h"
#include "hosts/common/game_view.h"
#include "hosts/desktop/desktop_platform.h"
#include "hosts/desktop/desktop_window.h"

#include <chrono>
#include <filesystem>
#include <future>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace wenla {

struct DesktopOptions {
    std::filesystem::path data;
    std::filesystem::path content;
    std::optional<PixelSize> size;
    std::vector<KeyValue> device;
};

class DesktopHost {
public:
    /// Throws, with a sentence for the player, when the game cannot start.
    explicit DesktopHost(const DesktopOptions& options);

    /// Returns when the player closes the window.
    void Run();

private:
    void ShowIcon();
    void RunFrame(double elapsed);
    /// Handles events until the next frame is due.
    void WaitForNextFrame(std::chrono::steady_clock::time_point lastFrame);
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    Vec2 MouseToScreen(int x, int y) const;
    void SetHidden(bool hidden);

    /// The sound device opens while the window does.
    std::future<std::unique_ptr<SoundOutput>> openingSound_;
    DesktopWindow window_;
    DesktopPlatform platform_;
    GameView view_;
    FramePace pace_;
    std::unique_ptr<SoundOutput> sound_;
    /// After all that the game uses, so that it ends first.
    GameRun run_;
    double secondsSinceRefresh_ = 0;
    bool hidden_ = false;
    /// Whether the last frame was stepped at the idle rate.
    bool idle_ = false;
    bool closed_ = false;
};

} // namespace wenla
