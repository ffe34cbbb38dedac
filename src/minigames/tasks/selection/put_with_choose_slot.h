/// The kinds of thing that a salon's choice panels choose.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

WENLA_ENUM(PutWithChooseSlot, Patch, Blush, Brows, Lens, EyeShadows, EyeLiner, Lipstick, Hair, Cloth, Hats,
           EarRings, Jewelry, FaceDecoration)

} // namespace wenla
