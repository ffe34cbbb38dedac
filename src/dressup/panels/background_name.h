/// The places in which the heroine can be dressed.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

WENLA_ENUM(BackgroundName, HomeFirst, HomePinck, HomeFlowers, NUM_OF)

} // namespace wenla
