/// Draws a text that has been laid out.
#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"

#include <vector>

namespace wenla {

class DrawList;
class Font;
class Sprite;
struct TextLayout;

struct TextLook {
    Color color;
    /// Multiplies everything, icons and marked-up colours included.
    Color tint;
    /// Widths and offsets are in ems; weight and outline together can be about a sixth of one.
    float weight = 0;
    float outlineWidth = 0;
    Color outlineColor = Color::Clear();
    Vec2 shadowOffset;
    Color shadowColor = Color::Clear();
};

/// `toTarget` leads from the layout's box to the list's pixels.
void PaintText(DrawList& list, const Affine& toTarget, const TextLayout& layout, Font& font,
               const std::vector<Ref<Sprite>>& icons, const TextLook& look);

} // namespace wenla
