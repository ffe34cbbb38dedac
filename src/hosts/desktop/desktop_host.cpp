/*
 * Runs the game in an SDL window, taking turns between one engine step and the events that come in
 * until the next frame is due. A step may draw through the view; only then is the window swapped,
 * and the share that changed goes to the pace, which sets the length of the next wait. Input goes
 * to the shared input queue and also tells the pace of it. While the window is hidden no frame
 * runs, and the loop sleeps until an event comes.
 */
#include "hosts/desktop/desktop_host.h"

#include "engine/audio/sound.h"
#include "engine/content/catalogue.h"
#include "engine/device/device.h"
#include "engine/input/input_queue.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite.h"
#include "hosts/common/gl_textures.h"
#include "hosts/desktop/desktop_sound.h"
#include "hosts/native/folders.h"

#include <SDL.h>

#include <chrono>

namespace wenla {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr const char* kIconSprite = "common/app_icon";
constexpr int kIconSide = 128;

double SecondsOf(Clock::time_point time) {
    return Duration(time.time_since_epoch()).count();
}

bool IsInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        return true;
    default:
        return false;
    }
}

// The hints are set before the thread starts, so the sound cannot begin to open without them. The
// constructor collects the result with get, which waits for the thread and passes on anything it
// threw.
std::future<std::unique_ptr<SoundOutput>> OpenSoundAside() {
    DesktopWindow::SetHints();
    return std::async(std::launch::async, &DesktopSound::Open);
}

} // namespace

DesktopHost::DesktopHost(const DesktopOptions& options)
    : openingSound_(OpenSoundAside()), window_(options.size),
      platform_(OpenStorage(options.data, options.content, SqliteSettings::Survives::PowerCut),
                options.device),
      sound_(openingSound_.get()), run_(platform_) {
    // Set before the launch, so that a turn asked for during it reaches both the window and the
    // view.
    platform_.onTurn = [this](Orientation orientation) {
        window_.Turn(orientation);
        view_.Turn(orientation);
    };
    view_.Fit(window_.SizeInPixels());
    Rendering::SetBackend(&view_.Backend());
    Sound::SetOutput(sound_.get());
    run_.Launch(RandomSeed(), RealFrameTime(0));
}

// The icon is in a pack of its own, which the browsers' game never needs; given a content address, this game
// downloads it as it does any other.
void DesktopHost::ShowIcon() {
    // The callback keeps a pointer to this host, which must still exist when the load ends. A load
    // without a result leaves the window's icon as it was.
    Catalogue::Load(Address<Sprite>{kIconSprite}).Then([this](const AssetLoad<Sprite>& load) {
        if (const Ref<Sprite> icon = load.Result()) {
            window_.SetIcon(icon->ReadPixels().Scaled(kIconSide, kIconSide));
        }
    });
}

void DesktopHost::Run() {
    Clock::time_point lastFrame = Clock::now();
    // Its pixels take a while to decode, and a window with no icon yet is better than one with no picture.
    bool iconShown = false;
    SDL_Event event;
    while (!closed_ && !Device::WantsToQuit()) {
        if (hidden_) {
            if (SDL_WaitEvent(&event)) {
                Handle(event);
            }
            // Time spent hidden must not count as elapsed: without this, the first frame after ten
            // minutes away would step the game by ten minutes.
            lastFrame = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        RunFrame(Duration(now - std::exchange(lastFrame, now)).count());
        if (!std::exchange(iconShown, true)) {
            ShowIcon();
        }
        WaitForNextFrame(lastFrame);
    }
}

void DesktopHost::WaitForNextFrame(Clock::time_point lastFrame) {
    // The swap waits for the display, but an unchanged frame is not swapped, and some displays are faster.
    // Input during an idle wait brings the next frame forward to where it would be at the full rate.
    const auto due = [&] {
        // Worked out anew on each pass, because an event handled during the wait may have changed
        // the pace.
        const double period = pace_.Period(SecondsOf(Clock::now()), platform_.FrameRate());
        return lastFrame + std::chrono::duration_cast<Clock::duration>(Duration(period));
    };
    SDL_Event event;
    while (!closed_ && !hidden_) {
        // Empties the queue before looking at the time, so waiting events are handled even when
        // the frame is already late.
        if (SDL_PollEvent(&event)) {
            Handle(event);
            continue;
        }
        const Clock::duration left = due() - Clock::now();
        if (left <= Clock::duration::zero()) {
            return;
        }
        // Rounded up: 0.4 ms cut down to 0 would make this loop spin until the frame is due.
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        if (SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds))) {
            Handle(event);
        }
    }
}

void DesktopHost::RunFrame(double elapsed) {
    // Starts again from zero and drops the excess: frames of 0.4 s refresh at 1.2 s, then again
    // 1.2 s later.
    if ((secondsSinceRefresh_ += elapsed) >= 1) {
        secondsSinceRefresh_ = 0;
        platform_.Refresh();
    }
    view_.Fit(window_.SizeInPixels());
    bool drew = false;
    run_.GetEngine().Step(RealFrameTime(elapsed), [&] { drew = view_.Present(); });
    const double now = SecondsOf(Clock::now());
    pace_.Drew(now, drew ? view_.Backend().ChangedShare() : 0);
    if (drew) {
        window_.Swap();
    }
    // Loading a screen and drawing its first frames leave memory free that the allocator would keep.
    const bool idle = pace_.IsIdle(now);
    // The exchange runs only when idle, so memory is given back once on entering each idle spell,
    // not on its every frame. For busy, idle, idle, busy, idle, that is at the second and fifth.
    if (idle && !std::exchange(idle_, idle)) {
        GlTextures::GiveBackFreeMemory();
    }
    idle_ = idle;
}

void DesktopHost::Handle(const SDL_Event& event) {
    // Counts even input that is ignored below, such as a right click or a key without a name here.
    if (IsInput(event)) {
        pace_.Touched(SecondsOf(Clock::now()));
    }
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        InputQueue::TextTyped(event.text.text);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const Vec2 position = MouseToScreen(event.button.x, event.button.y);
            event.button.state == SDL_PRESSED ? InputQueue::MousePressed(position)
                                              : InputQueue::MouseReleased(position);
        }
        break;
    case SDL_MOUSEMOTION:
        InputQueue::MouseMoved(MouseToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        InputQueue::WheelTurned(event.wheel.preciseY);
        break;
    default:
        break;
    }
}

void DesktopHost::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        SetHidden(true);
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        SetHidden(false);
        // A window that comes back also needs a full redraw, as an unchanged frame would not be
        // swapped.
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
        view_.Backend().Invalidate();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        run_.GetEngine().SetFocused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys let go while another window has the focus are not reported here, and would
        // otherwise stay held.
        InputQueue::ReleaseEverything();
        run_.GetEngine().SetFocused(false);
        break;
    default:
        break;
    }
}

void DesktopHost::HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    const bool pressed = event.state == SDL_PRESSED;
    // Holding the key down sends repeats, which would flip the window back and forth.
    if (code == SDLK_F11 && pressed && !event.repeat) {
        window_.ToggleFullScreen();
    }
    // SDL has its own name for the keypad's Enter, so it is matched by code; other keys go by
    // name, and those unknown to KeyNamed are dropped.
    if (const std::optional<Key> key =
            code == SDLK_KP_ENTER ? Key::KeypadEnter : KeyNamed(SDL_GetKeyName(code))) {
        pressed ? InputQueue::KeyPressed(*key) : InputQueue::KeyReleased(*key);
    }
}

void DesktopHost::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A touch pad reports its fingers too, but they move the mouse and are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const auto report = event.type == SDL_FINGERDOWN ? &InputQueue::TouchBegan
                        : event.type == SDL_FINGERUP ? &InputQueue::TouchEnded
                                                     : &InputQueue::TouchMoved;
    // SDL gives finger positions as fractions of the window, which is what MouseToScreen works out
    // for the mouse.
    report(static_cast<int>(event.fingerId), view_.ToScreen(event.x, event.y));
}

Vec2 DesktopHost::MouseToScreen(int x, int y) const {
    // Mouse positions come in window units, which can differ from pixels on dense displays. The
    // half aims at the middle of a unit: in a width of 800, 0 becomes 0.000625 and 799 becomes
    // 0.999375.
    const PixelSize size = window_.Size();
    return view_.ToScreen((x + 0.5) / size.width, (y + 0.5) / size.height);
}

void DesktopHost::SetHidden(bool hidden) {
    // Ends the wait between frames and sends Run to its sleeping branch.
    hidden_ = hidden;
    run_.GetEngine().SetPaused(hidden);
}

} // namespace wenla
