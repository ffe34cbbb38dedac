/// The game's window and its GL context.
#pragma once

#include "engine/device/device_requests.h"
#include "hosts/common/arguments.h"

#include <memory>

struct SDL_Window;

namespace wenla {

class Bitmap;

class DesktopWindow {
public:
    /// Without a size it is as tall as suits the display. Throws, with a sentence for the player, when
    /// there is no display or no GL.
    explicit DesktopWindow(std::optional<PixelSize> size);

    /// SDL's settings for the window, which the window sets if nobody has. SDL reads them on any thread but
    /// cannot set them while another reads, so whatever opens beside the window starts once they are set.
    static void SetHints();

    /// In the units of mouse events, which on a dense screen are larger than pixels.
    PixelSize Size() const;
    PixelSize SizeInPixels() const;

    void SetIcon(Bitmap icon);
    /// Swaps its width and height, where that gives it the orientation and the player has not maximised it.
    void Turn(Orientation orientation);
    void ToggleFullScreen();
    void Swap();

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

} // namespace wenla
