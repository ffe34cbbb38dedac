/// How one sound effect is made: an entry of a `*.sounds.yaml` file (docs/authoring/sound.md).
#pragma once

#include "engine/core/enums.h"
#include "engine/core/value.h"

#include <string>
#include <vector>

namespace wenla {

WENLA_ENUM(Timbre, Sine, Flute, Bell, Glass, Wood, Harp, Brass, Buzz, Voice, Noise)

/// `Strike` starts at once and dies away, `Swell` rises and falls, `Hold` keeps its level like a blown note,
/// and `Steady` fills a looping recipe with no start and no end.
WENLA_ENUM(Envelope, Strike, Swell, Hold, Steady)

/// A regular wavering of pitch or level.
struct Waver {
    /// Times a second.
    float rate = 0;
    float depth = 0;
};

/// One kind of stroke (a note, a puff, a clap), and when it sounds.
struct SoundLayer {
    Timbre timbre = Timbre::Sine;
    Envelope envelope = Envelope::Strike;
    float seconds = 0.3f;
    float gain = 1;
    /// In hertz: the stroke glides through these. For noise, the centre of its band.
    std::vector<float> pitch = {440};
    /// How narrow the band of noise is: 0.5 is a wash, 10 nearly a whistle.
    float focus = 1;
    /// What a voice says: it glides through these letters of "aeioum".
    std::string vowels = "a";
    /// Depth in semitones.
    Waver vibrato;
    /// Depth from 0 to 1.
    Waver tremolo;

    /// When the first stroke starts.
    float at = 0;
    /// The first pitch of each stroke in turn, in hertz; 0 is a rest. Without notes there are `repeat`
    /// strokes.
    std::vector<float> notes;
    int repeat = 1;
    /// From one stroke to the next; 0 makes a chord.
    float step = 0;
    /// Each stroke is late by up to this many seconds, and varies in strength, at random.
    float scatter = 0;
    /// Each stroke is off pitch by up to this many semitones, at random.
    float spread = 0;
    /// The gain that the last stroke has come down (or up) to.
    float fade = 1;
};

struct SoundRecipe {
    std::vector<SoundLayer> layers;
    /// The length of a seamless loop; 0 for a sound that is played once.
    float loop = 0;
    /// Seconds between its repeats; 0 for none.
    float echo = 0;
    /// How much of a small bright room is heard, from 0 to 1.
    float room = 0;
    /// Decibels above or below the loudness that all effects share.
    float level = 0;

    /// Throws a `ContentError` on any mistake. The entry's `address` is left to the caller.
    static SoundRecipe Read(const Value& entry);
};

} // namespace wenla
