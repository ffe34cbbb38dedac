/// Says roughly what colour an item would be under a shift, for showing it on the colour window's sliders.
#pragma once

#include "engine/core/color.h"

namespace wenla {

class ColorizedSprite;

class DyePreview {
public:
    DyePreview() = default;
    /// Reads the part's pixels, so make one for each item and not for each frame.
    explicit DyePreview(const ColorizedSprite& part);

    /// `shift` is a hue turn, a saturation and a value.
    Color With(Color shift) const;

private:
    /// In turns.
    float hue_ = 0;
    float saturation_ = 0;
    float value_ = 1;
};

} // namespace wenla
