/// The styles in which items and quests are described.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

/// `All` marks a neutral item, which helps no style.
WENLA_ENUM(StyleSlots, All, Funny, Casual, Simple, Elegant, Cute, Bold, Business, Passionate, NUM_OF)

} // namespace wenla
