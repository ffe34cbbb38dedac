/// Shows the game in a window or a canvas, whose GL context must be current for as long as this lives.
#pragma once

#include "engine/core/geometry.h"
#include "engine/input/screen.h"
#include "hosts/common/gl_backend.h"
#include "hosts/common/picture_layout.h"

namespace wenla {

class GameView {
public:
    /// In pixels, as are the insets. Keeps `Screen` in step, so it is called before every frame.
    void Fit(PixelSize window, Screen::Insets unsafe = {});
    void Turn(Orientation orientation);

    /// From fractions of the window, y down from its top left, to the game's screen pixels.
    Vec2 ToScreen(double across, double down) const;

    /// Returns whether it drew, which it does only when the picture has changed.
    bool Present();
    GlBackend& Backend() { return backend_; }

private:
    GlBackend backend_;
    GlBackend::Layout layout_;
    Screen::Insets unsafe_;
    Orientation orientation_ = Orientation::Portrait;
};

} // namespace wenla
