/// The size of the picture that the game fills, in pixels, y up from the bottom left.
#pragma once

#include "engine/core/geometry.h"

namespace wenla {

class Screen {
public:
    /// The frame that all content is laid out for; also the screen's size until a host says otherwise.
    static constexpr int kDesignWidth = 1080;
    static constexpr int kDesignHeight = 1920;

    /// How far notches and system bars reach in from each edge.
    struct Insets {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    static int Width();
    static int Height();
    static Vec2 Size();
    static Rect Area();
    static bool IsPortrait();
    /// The part that nothing covers.
    static Rect SafeArea();

    /// For hosts.
    static void SetSize(int width, int height);
    static void SetUnsafeInsets(Insets insets);
};

} // namespace wenla
