/// Sound being worked on in the baker, and the finishing touches that effects and music share.
#pragma once

#include <cstddef>
#include <vector>

namespace wenla {

inline constexpr int kBakedSampleRate = 44100;

struct Samples {
    int channels = 1;
    /// Interleaved; full scale is 1.
    std::vector<float> values;

    size_t Frames() const { return values.size() / channels; }
    float Seconds() const { return static_cast<float>(Frames()) / kBakedSampleRate; }
};

size_t FramesIn(double seconds);

/// Cuts the sound to `frames` and mixes what rang on after them into its start, so that it loops unheard.
void FoldIntoLoop(Samples& sound, size_t frames);

/// Drops the end that is too faint to hear beside the rest, and fades out what is left.
void TrimTail(Samples& sound);

/// How loud the loudest stretch of `windowSeconds` seems, in decibels below full scale. The treble counts
/// for more than the bass, as it does for the ear and for a phone's speaker.
float Loudness(const Samples& sound, float windowSeconds);

/// Scales the sound to that loudness, or as near as it gets without clipping.
void SetLoudness(Samples& sound, float decibels, float windowSeconds);

} // namespace wenla
