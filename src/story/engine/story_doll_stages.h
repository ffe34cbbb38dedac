/// How far the salons have brought the heroine's looks. Saved with the story, by number.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

// clang-format off
WENLA_ENUM(StoryDollStages, Start = 0, AfterHomeSpa = 10, AfterSpaSalon = 20, AfterEarSpa = 30,
           AfterDentistry = 40, AfterOptics = 50, AfterHeelSpa = 55, AfterBeautySalon = 60,
           AfterEyeStylist = 70, AfterLipsStylist = 80)
// clang-format on

} // namespace wenla
