/*
 * Opens the one window with an OpenGL ES 2 context and passes size, icon and full-screen changes
 * on to SDL. The order matters: hints before SDL starts, SDL before the window, GL attributes
 * before the window, and the window before its context. Members are declared in that order too, so
 * they end in reverse, with SDL last. A step that the game cannot do without throws a sentence for
 * the player.
 */
#include "hosts/desktop/desktop_window.h"

#include "engine/core/format.h"
#include "engine/input/screen.h"
#include "engine/render/bitmap.h"

#include <SDL.h>

#include <utility>

namespace wenla {
namespace {

constexpr const char* kTitle = "Wenla";
constexpr int kSmallestSide = 240;
/// The share of the display's height that a new window takes.
constexpr double kHeightShare = 0.88;

/// SDL forgets them when it quits. Only the main thread sets them.
bool hintsSet = false;

PixelSize SizeForDisplay() {
    // These bounds stand if SDL cannot tell the display's, so the size is still usable.
    SDL_Rect usable{0, 0, 0, Screen::kDesignHeight / 2};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = static_cast<int>(usable.h * kHeightShare);
    // Multiplies before dividing, since whole-number division of the design's sides first would
    // lose the proportion. A usable height of 1040 gives 915, and the width follows from that.
    return {height * Screen::kDesignWidth / Screen::kDesignHeight, height};
}

[[noreturn]] void RefuseWithoutGl() {
    throw std::runtime_error(
        Format("Wenla needs OpenGL ES 2, which this display does not offer ({}).", SDL_GetError()));
}

} // namespace

void DesktopWindow::SetHints() {
    // Whoever comes first sets them, and later calls do nothing until SDL has quit.
    if (std::exchange(hintsSet, true)) {
        return;
    }
    // The game tells touches from the mouse, and must not get each twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise hold the screen saver off from the start. The platform's KeepScreenAwake
    // does so on request.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
}

DesktopWindow::Video::Video() {
    SetHints();
    // A constructor that throws gets no destructor call, so the failing path quits SDL and clears
    // the flag itself.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Quit();
        hintsSet = false;
        throw std::runtime_error("Wenla needs a display to open its window on, and found none.");
    }
}

DesktopWindow::Video::~Video() {
    SDL_Quit();
    hintsSet = false;
}

DesktopWindow::DesktopWindow(std::optional<PixelSize> size)
    : window_(nullptr, &SDL_DestroyWindow), context_(nullptr, &SDL_GL_DeleteContext) {
    constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 0}};
    // SDL reads these when it creates the window and the context, so setting them later would have
    // no effect on either.
    for (const auto& [attribute, value] : kAttributes) {
        SDL_GL_SetAttribute(attribute, value);
    }
    const auto [width, height] = size ? *size : SizeForDisplay();
    window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        RefuseWithoutGl();
    }
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) {
        RefuseWithoutGl();
    }
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    // Asks that Swap wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
}

PixelSize DesktopWindow::Size() const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

PixelSize DesktopWindow::SizeInPixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

void DesktopWindow::SetIcon(Bitmap icon) {
    // SDL takes the top row first. The bitmap is a parameter by value, so the flip is made on this
    // function's own object.
    icon.FlipRows();
    constexpr int kPixelBytes = sizeof(Pixel);
    // The surface borrows the bitmap's pixels, so `icon` must outlive it. SDL keeps its own copy
    // of the icon, which is why the surface can be freed right after.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.Data(), icon.Width(), icon.Height(), 8 * kPixelBytes,
                                           icon.Width() * kPixelBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void DesktopWindow::Turn(Orientation orientation) {
    const PixelSize size = Size();
    const bool fillsDisplay =
        SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN);
    // A 500 by 900 window asked for landscape becomes 900 by 500; one already wider than tall is
    // left alone. A maximised or full-screen window keeps the size that it fills.
    if (!fillsDisplay && (size.height > size.width) != (orientation == Orientation::Portrait)) {
        SDL_SetWindowSize(window_.get(), size.height, size.width);
    }
}

void DesktopWindow::ToggleFullScreen() {
    // The desktop kind of full screen includes the SDL_WINDOW_FULLSCREEN bit, so this test finds
    // it.
    const bool isFull = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopWindow::Swap() {
    SDL_GL_SwapWindow(window_.get());
}

} // namespace wenla
