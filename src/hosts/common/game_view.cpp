/*
 * Places the game's picture in the window: Fit works out the layout that ToScreen and Present then
 * rely on, so it has to come first, and Turn repeats it with the window and insets last given.
 */
#include "hosts/common/game_view.h"

#include "engine/render/rendering.h"

#include <algorithm>

namespace wenla {
namespace {

constexpr Pixel kBarColor{58, 33, 74, 255};

// A bar already takes up part of an unsafe inset: 40 beside a bar of 30 leaves 10, beside one of
// 60 nothing.
float BeyondBar(float inset, int bar) {
    return std::max(0.0f, inset - static_cast<float>(bar));
}

} // namespace

void GameView::Fit(PixelSize window, Screen::Insets unsafe) {
    const PixelRect picture = FitPicture(window, orientation_);
    layout_ = {window.width, window.height, picture, kBarColor};
    unsafe_ = unsafe;
    Screen::SetSize(picture.width, picture.height);
    Screen::SetUnsafeInsets({.left = BeyondBar(unsafe.left, picture.x),
                             .top = BeyondBar(unsafe.top, window.height - picture.Top()),
                             .right = BeyondBar(unsafe.right, window.width - picture.Right()),
                             .bottom = BeyondBar(unsafe.bottom, picture.y)});
}

void GameView::Turn(Orientation orientation) {
    orientation_ = orientation;
    Fit({layout_.windowWidth, layout_.windowHeight}, unsafe_);
}

Vec2 GameView::ToScreen(double across, double down) const {
    // In a window 1000 high whose picture starts at 100, 0.25 down gives 750 - 100 = 650.
    return {static_cast<float>(across * layout_.windowWidth - layout_.picture.x),
            static_cast<float>((1 - down) * layout_.windowHeight - layout_.picture.y)};
}

bool GameView::Present() {
    return backend_.Present(Rendering::Frame(), layout_);
}

} // namespace wenla
