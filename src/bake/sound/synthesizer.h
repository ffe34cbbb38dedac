/// Makes a sound effect from its recipe.
#pragma once

#include "bake/sound/samples.h"

namespace wenla {

struct SoundRecipe;

/// All effects seem this loud over their loudest moment, unless a recipe's `level` says otherwise.
inline constexpr float kEffectDecibels = -15;
inline constexpr float kEffectWindowSeconds = 0.15f;

/// Mono, and the same every time.
Samples Synthesize(const SoundRecipe& recipe);

} // namespace wenla
