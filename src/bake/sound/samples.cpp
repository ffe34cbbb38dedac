/*
 * Edits interleaved sound in place: folding, trimming and scaling to a loudness. Lengths in
 * seconds pass through FramesIn, and a frame holds one value per channel, so frame counts are
 * multiplied by the channel count before they index values. SetLoudness combines two measures:
 * Loudness gives the gain that is wanted, and the peak limits it.
 */
#include "bake/sound/samples.h"

#include "bake/sound/filters.h"

#include <algorithm>
#include <cmath>

namespace wenla {
namespace {

/// Leaves room for the overshoot of lossy coding.
constexpr float kHighestPeak = 0.8f;
constexpr float kInaudibleShare = 0.002f;
constexpr float kFadeOutSeconds = 0.008f;
constexpr float kBassHertz = 150;
constexpr float kTrebleHertz = 1800;
constexpr float kTrebleEmphasis = 0.7f;

float Peak(const Samples& sound) {
    float peak = 0;
    for (const float value : sound.values) {
        peak = std::max(peak, std::abs(value));
    }
    return peak;
}

} // namespace

size_t FramesIn(double seconds) {
    // A negative length counts as 0, and the rest is rounded: 0.008 seconds is 352.8, so 353
    // frames.
    return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kBakedSampleRate));
}

void FoldIntoLoop(Samples& sound, size_t frames) {
    const size_t length = frames * sound.channels;
    for (size_t i = length; i < sound.values.size(); ++i) {
        // The remainder wraps a long tail round as often as it takes. It needs `frames` above 0
        // when there are values.
        sound.values[i % length] += sound.values[i];
    }
    sound.values.resize(length);
}

void TrimTail(Samples& sound) {
    // In silence this is 0, which every value meets, so the sound ends up empty.
    const float faintest = Peak(sound) * kInaudibleShare;
    size_t length = sound.values.size();
    while (length > 0 && std::abs(sound.values[length - 1]) <= faintest) {
        --length;
    }
    sound.values.resize(length - length % sound.channels);

    const size_t fade = std::min(sound.values.size(), FramesIn(kFadeOutSeconds) * sound.channels);
    for (size_t i = 0; i < fade; ++i) {
        sound.values[sound.values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

float Loudness(const Samples& sound, float windowSeconds) {
    // Running totals: entry n holds the energy of the frames before n, so a window's energy is one
    // subtraction.
    std::vector<double> energyBefore(sound.Frames() + 1);
    std::vector<LowPass> bass(sound.channels, LowPass(kBassHertz));
    std::vector<LowPass> belowTreble(sound.channels, LowPass(kTrebleHertz));
    for (size_t frame = 0; frame < sound.Frames(); ++frame) {
        double energy = 0;
        for (int channel = 0; channel < sound.channels; ++channel) {
            const float value = sound.values[frame * sound.channels + channel];
            const float treble = value - belowTreble[channel].Next(value);
            const float heard = value - bass[channel].Next(value) + kTrebleEmphasis * treble;
            energy += heard * heard;
        }
        energyBefore[frame + 1] = energyBefore[frame] + energy / sound.channels;
    }

    // A sound shorter than the window is measured with the silence after it: a blip seems softer than a note.
    const size_t window = FramesIn(windowSeconds);
    double loudest = 0;
    for (size_t frame = 0; frame < sound.Frames(); ++frame) {
        loudest =
            std::max(loudest, energyBefore[std::min(frame + window, sound.Frames())] - energyBefore[frame]);
    }
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

void SetLoudness(Samples& sound, float decibels, float windowSeconds) {
    const float peak = Peak(sound);
    if (peak == 0) {
        return;
    }
    const float wanted = std::pow(10.0f, (decibels - Loudness(sound, windowSeconds)) / 20);
    // With a peak of 0.5 the gain stops at 1.6, even if the loudness asked for is then missed.
    const float gain = std::min(wanted, kHighestPeak / peak);
    for (float& value : sound.values) {
        value *= gain;
    }
}

} // namespace wenla
