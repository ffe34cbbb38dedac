/// The scripted tutorials.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

// clang-format off
WENLA_ENUM(TutorName, DressUp = 0, ModelShow = 10, RewardRoom = 20, RewardAchievementButton = 30,
           PressHomeButton = 40, MoveToModelShowHome = 50)
// clang-format on

} // namespace wenla
