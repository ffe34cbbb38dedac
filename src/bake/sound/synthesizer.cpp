/*
 * Sums the recipe's layers into one growing mono buffer, then treats the whole mix: echo, room,
 * loop folding or tail trimming, and loudness. One default-seeded generator runs through the
 * layers in recipe order, so moving a layer or adding a random draw changes the strokes after it.
 * Echo and room lengthen the buffer first, so their tails are there to be folded or trimmed.
 * Loudness comes last because the steps before it change the level.
 */
#include "bake/sound/synthesizer.h"

#include "bake/sound/filters.h"
#include "bake/sound/sound_recipe.h"
#include "bake/sound/stroke.h"

#include <random>

namespace wenla {
namespace {

constexpr float kWeakestScattered = 0.35f;
constexpr float kEchoFeedback = 0.3f;
constexpr int kEchoRepeats = 5;
constexpr float kReflectionHertz = 5000;
constexpr float kRoomSeconds = 0.9f;
/// No two share a factor, so their repeats never pile up into a pitch.
constexpr size_t kRoomDelays[] = {1087, 1283, 1489, 1693, 1901, 2113};
constexpr size_t kDiffuserDelays[] = {113, 337, 557};
constexpr float kDiffusion = 0.6f;
constexpr float kRoomGain = 0.3f;

// Needs a first value in `layer.pitch` that is not 0, since sounding strokes are transposed by
// dividing by it.
void MixLayer(const SoundLayer& layer, float loopSeconds, std::mt19937& random, std::vector<float>& mix) {
    const auto chance = [&] {
        return static_cast<float>(random()) / static_cast<float>(std::mt19937::max());
    };
    const float seconds = layer.envelope == Envelope::Steady ? loopSeconds : layer.seconds;
    // At least 1, so a layer without notes still plays `repeat` strokes at its own pitch. Three
    // notes repeated twice give six strokes, in the order 0 1 2 0 1 2.
    const size_t tune = std::max<size_t>(layer.notes.size(), 1);
    const size_t strokes = tune * layer.repeat;
    for (size_t i = 0; i < strokes; ++i) {
        const float note = layer.notes.empty() ? layer.pitch.front() : layer.notes[i % tune];
        // A rest: it uses up its step in time but draws no random numbers.
        if (note == 0) {
            continue;
        }
        // Runs from 0 to 1, so the last stroke gets the full `fade`: 0.25 over three strokes gives
        // 1, 0.5 and 0.25. A single stroke stays at 0, which avoids dividing by zero.
        const float progress = strokes > 1 ? static_cast<float>(i) / static_cast<float>(strokes - 1) : 0;
        const float strength = layer.scatter > 0 ? std::lerp(kWeakestScattered, 1.0f, chance()) : 1;
        const float gain = layer.gain * strength * std::pow(layer.fade, progress);
        // `spread` is in semitones either way, hence the 12 to an octave. The draw is made even
        // for a spread of 0, so changing the spread leaves later draws alone.
        const float pitchFactor =
            note / layer.pitch.front() * std::exp2(layer.spread * (2 * chance() - 1) / 12);
        const size_t start =
            FramesIn(layer.at + layer.step * static_cast<float>(i) + layer.scatter * chance());

        const std::vector<float> stroke = RenderStroke(layer, seconds, pitchFactor, random());
        // Grows but never shrinks, as a stroke may end before an earlier one does.
        mix.resize(std::max(mix.size(), start + stroke.size()));
        for (size_t frame = 0; frame < stroke.size(); ++frame) {
            mix[start + frame] += gain * stroke[frame];
        }
    }
}

/// The sound's repeats alone, each one weaker and duller than the last.
std::vector<float> Reflections(const std::vector<float>& sound, size_t delay, float feedback) {
    std::vector<float> reflections(sound.size());
    LowPass wall(kReflectionHertz);
    for (size_t frame = delay; frame < sound.size(); ++frame) {
        // Reads its own earlier output, so repeats feed further repeats. With feedback 0.3, and
        // leaving the filter aside, a click of 1 returns as 0.3, then 0.09.
        reflections[frame] = feedback * wall.Next(sound[frame - delay] + reflections[frame - delay]);
    }
    return reflections;
}

/// An all-pass filter: smears each reflection into many without colouring it.
void Diffuse(std::vector<float>& sound, size_t delay) {
    std::vector<float> line(delay);
    for (size_t frame = 0; frame < sound.size(); ++frame) {
        // The slot still holds what was fed in `delay` frames ago, so it must be read before it is
        // overwritten below.
        float& delayed = line[frame % delay];
        const float fed = sound[frame] + kDiffusion * delayed;
        sound[frame] = delayed - kDiffusion * fed;
        delayed = fed;
    }
}

// `sound` must be at least as long as `mix`.
void Add(std::vector<float>& mix, const std::vector<float>& sound, float gain) {
    for (size_t frame = 0; frame < mix.size(); ++frame) {
        mix[frame] += gain * sound[frame];
    }
}

void AddEcho(std::vector<float>& mix, float seconds) {
    // The reflections are only as long as their input, so the space is added first. The fifth
    // repeat is down to about 0.3^5 = 0.002.
    mix.resize(mix.size() + kEchoRepeats * FramesIn(seconds));
    Add(mix, Reflections(mix, FramesIn(seconds), kEchoFeedback), 1);
}

void AddRoom(std::vector<float>& mix, float amount) {
    constexpr float kLeftAtEnd = 0.001f;
    const size_t ringing = FramesIn(kRoomSeconds);
    mix.resize(mix.size() + ringing);
    std::vector<float> room(mix.size());
    for (const size_t delay : kRoomDelays) {
        // Chosen so that each delay line falls to a thousandth after `kRoomSeconds`, whatever its
        // length: longer delays repeat less often and so keep more each time.
        const float feedback = std::pow(kLeftAtEnd, static_cast<float>(delay) / static_cast<float>(ringing));
        Add(room, Reflections(mix, delay, feedback), 1);
    }
    for (const size_t delay : kDiffuserDelays) {
        Diffuse(room, delay);
    }
    Add(mix, room, kRoomGain * amount);
}

} // namespace

Samples Synthesize(const SoundRecipe& recipe) {
    Samples sound;
    std::mt19937 random;
    for (const SoundLayer& layer : recipe.layers) {
        MixLayer(layer, recipe.loop, random, sound.values);
    }
    if (recipe.echo > 0) {
        AddEcho(sound.values, recipe.echo);
    }
    if (recipe.room > 0) {
        AddRoom(sound.values, recipe.room);
    }
    if (recipe.loop > 0) {
        FoldIntoLoop(sound, FramesIn(recipe.loop));
    } else {
        TrimTail(sound);
    }
    SetLoudness(sound, kEffectDecibels + recipe.level, kEffectWindowSeconds);
    return sound;
}

} // namespace wenla
