/// The ways to play, which keep separate outfits and quests. The member names are part of saved keys.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

WENLA_ENUM(GameType, Story, FreeDressUp, StoryModelShow, NUM_OF)

} // namespace wenla
