/// The small filters that sounds are shaped with, a sample at a time.
#pragma once

#include "bake/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wenla {

/// A gentle slope: 6 dB an octave above the cut-off.
class LowPass {
public:
    explicit LowPass(float hertz)
        : share_(1 - std::exp(-2 * std::numbers::pi_v<float> * hertz / kBakedSampleRate)) {}

    float Next(float input) { return output_ += share_ * (input - output_); }

private:
    float share_;
    float output_ = 0;
};

/// A state-variable band-pass, which stays stable while its centre sweeps. Its gain at the centre is 1.
class BandPass {
public:
    /// `focus` is the centre over the width of the band.
    float Next(float input, float hertz, float focus) {
        constexpr float kHighestCentre = 0.45f;
        const float turn =
            std::tan(std::numbers::pi_v<float> * std::min(hertz / kBakedSampleRate, kHighestCentre));
        const float damping = 1 / focus;
        const float band = (band_ + turn * (input - low_)) / (1 + turn * (turn + damping));
        band_ = 2 * band - band_;
        low_ += 2 * turn * band;
        return band * damping;
    }

private:
    float band_ = 0;
    float low_ = 0;
};

} // namespace wenla
