/*
 * Keeps the size and unsafe insets that a host reports as per-run state, and derives the areas
 * from them on each call.
 */
#include "engine/input/screen.h"

#include "engine/core/per_run.h"

namespace wenla {
namespace {

struct ScreenState {
    int width = Screen::kDesignWidth;
    int height = Screen::kDesignHeight;
    Screen::Insets unsafe;
};

} // namespace

int Screen::Width() {
    return PerRun<ScreenState>().width;
}

int Screen::Height() {
    return PerRun<ScreenState>().height;
}

Vec2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

Rect Screen::Area() {
    return {{}, Size()};
}

bool Screen::IsPortrait() {
    // A square screen counts as portrait.
    return Height() >= Width();
}

Rect Screen::SafeArea() {
    const Insets& unsafe = PerRun<ScreenState>().unsafe;
    // The second corner is measured back from the top right: 1080 by 1920 with only a top inset of
    // 100 gives (0, 0) and (1080, 1820).
    return {{unsafe.left, unsafe.bottom}, Size() - Vec2{unsafe.right, unsafe.top}};
}

void Screen::SetSize(int width, int height) {
    // A minimised window reports no size at all, and everything divides by it.
    PerRun<ScreenState>().width = Max(width, 1);
    PerRun<ScreenState>().height = Max(height, 1);
}

void Screen::SetUnsafeInsets(Insets insets) {
    PerRun<ScreenState>().unsafe = insets;
}

} // namespace wenla
