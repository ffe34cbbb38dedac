/// The things that the player chooses for the heroine in the salons.
#pragma once

#include "engine/core/enums.h"

namespace wenla::StoryDoll {

// clang-format off
/// A member's name is also the stored setting that holds the chosen variant's id.
WENLA_ENUM(AvailableSlots, irises, powder, EyeMakeUp, LipsMakeUp, Bracelet, BraceletOptions, Oil, Nails,
           Tattoo, Socks, Box, Present, Patch, FabrickMask, pencilBrow, lipsStickers, Hairs, Piercing)
// clang-format on

/// The id of a slot in which nothing was chosen.
inline constexpr int kNoChoice = -1;

} // namespace wenla::StoryDoll
