/// Renders one stroke of a layer: its timbre along its pitch glide, under its envelope.
#pragma once

#include <cstdint>
#include <vector>

namespace wenla {

struct SoundLayer;

/// `pitchFactor` transposes the layer's glide, and `seed` picks the noise. A steady stroke ends as it begins.
std::vector<float> RenderStroke(const SoundLayer& layer, float seconds, float pitchFactor, uint32_t seed);

bool IsVowel(char letter);

} // namespace wenla
