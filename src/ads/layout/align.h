/// Which edges of the screen something keeps clear of.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

/// `Full` is the top and the bottom; `FullScreen` is all four.
WENLA_ENUM(Align, None, Top, Bottom, Full, FullScreen)

} // namespace wenla
