/// Small white shapes that lines and particles use when they are given no sprite.
#pragma once

#include "engine/core/enums.h"
#include "engine/render/sprite.h"

namespace wenla {

WENLA_ENUM(StockShape, Disc, Glow, Sparkle, Star, Heart, Bubble, Square, Dash)

/// The Dash shape is meant to be stretched to this many times its height.
inline constexpr float kDashLength = 3;

/// All share one texture, which is painted when it is first drawn.
const Sprite& StockSprite(StockShape shape);

} // namespace wenla
