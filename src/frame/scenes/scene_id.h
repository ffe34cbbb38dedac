/// The scenes that the scene service knows, each named by its address.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

WENLA_ENUM(SceneId, None, Main)

} // namespace wenla
