/// Where the game's picture goes in a window of any shape.
#pragma once

#include "engine/device/device_requests.h"
#include "engine/render/bitmap.h"
#include "hosts/common/arguments.h"

namespace wenla {

/// The largest centred picture between 3:4 and 9:21 (or those on their side); the rest is bars.
PixelRect FitPicture(PixelSize window, Orientation orientation);

} // namespace wenla
