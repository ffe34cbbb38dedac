/// Breaks a text into lines and places its characters in a box.
#pragma once

#include "engine/core/enums.h"
#include "engine/core/geometry.h"
#include "engine/text/markup.h"

#include <vector>

namespace wenla {

class Typeface;

/// What becomes of a text that is too long for its box. `Shrink` sets it smaller, down to `minSize`, and
/// spills what still does not fit; `Cut` leaves out the lines that do not fit.
WENLA_ENUM(TextOverflow, Shrink, Cut, Spill)

struct TextFormat {
    float size = 48;
    float minSize = 24;
    float lineSpacing = 1;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Shrink;
    /// Where the text gathers: (0, 0) is the box's bottom left, (1, 1) its top right.
    Vec2 align{0.5f, 0.5f};
    /// Width over height of each icon.
    std::vector<float> iconAspects;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    StyledCharacter character;
    /// On the base line, from the box's bottom left.
    Vec2 pen;
    float advance = 0;
    float size = 0;
};

struct TextLayout {
    /// An icon's measures in ems: it is as tall as the line's letters and centred on them.
    static constexpr float kIconHeight = 1.1f;
    static constexpr float kIconDrop = 0.2f;
    static constexpr float kIconMargin = 0.05f;

    /// In the text's order; blanks and line breaks too.
    std::vector<PlacedCharacter> characters;
    /// How many of them lie on lines that the box has room for. The first line always counts.
    int fitting = 0;
    /// The size after shrinking.
    float size = 0;
    /// The room that all the lines take.
    Vec2 extent;
    /// Where a character added at the end would stand.
    Vec2 endPen;
};

TextLayout LayOutText(const std::vector<StyledCharacter>& text, const Typeface& typeface,
                      const TextFormat& format, Vec2 box);

} // namespace wenla
