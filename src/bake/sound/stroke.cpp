#include "bake/sound/stroke.h"

#include "bake/sound/filters.h"
#include "bake/sound/sound_recipe.h"

#include <array>
#include <numeric>
#include <random>

namespace wenla {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Nothing is made above this: it would only be shrill, or fold back as an alias.
constexpr float kHighestHertz = 12000;

struct Partial {
    float ratio;
    float gain;
    /// How much faster than the whole stroke it dies away.
    float damping;
};

/// Whole multiples of the pitch, each weaker than the first by its number to the power `slope`.
std::vector<Partial> Harmonics(int count, float slope, float damping) {
    std::vector<Partial> partials;
    for (int number = 1; number <= count; ++number) {
        const auto ratio = static_cast<float>(number);
        partials.push_back({ratio, std::pow(ratio, -slope), damping * (ratio - 1)});
    }
    return partials;
}

std::vector<Partial> PartialsOf(Timbre timbre) {
    switch (timbre) {
    case Timbre::Flute:
        return {{1, 1, 0}, {2, 0.22f, 0}, {3, 0.1f, 0}};
    case Timbre::Bell:
        return {{1, 1, 0}, {2, 0.35f, 3}, {3.01f, 0.16f, 7}, {4.2f, 0.1f, 14}};
    case Timbre::Glass:
        return {{1, 1, 0}, {1.004f, 0.3f, 0}, {2.76f, 0.25f, 8}, {5.4f, 0.08f, 20}};
    case Timbre::Wood:
        return {{1, 1, 0}, {3.95f, 0.35f, 18}, {9.2f, 0.08f, 50}};
    case Timbre::Harp:
        return Harmonics(8, 1.5f, 2.5f);
    case Timbre::Brass:
        return Harmonics(10, 1.25f, 0.1f);
    case Timbre::Buzz:
        return Harmonics(24, 1, 0);
    case Timbre::Voice:
        return Harmonics(20, 1.1f, 0);
    case Timbre::Sine:
    case Timbre::Noise:
        break;
    }
    return {{1, 1, 0}};
}

/// The first three resonances of a young voice's mouth, in hertz.
struct Vowel {
    char letter;
    std::array<float, 3> formants;
};
constexpr std::array<Vowel, 6> kVowels = {{
    {'a', {950, 1450, 3100}},
    {'e', {600, 2300, 3100}},
    {'i', {400, 2850, 3500}},
    {'o', {560, 980, 3000}},
    {'u', {400, 880, 2900}},
    {'m', {280, 300, 320}},
}};
constexpr std::array<float, 3> kFormantGains = {1.6f, 1.5f, 0.6f};
constexpr float kFormantFocus = 4;
/// Some of the bare tone comes through, which keeps a high voice warm between its sparse harmonics.
constexpr float kChestGain = 0.35f;
constexpr float kChestHertz = 600;

const Vowel* FindVowel(char letter) {
    const auto found = std::find_if(kVowels.begin(), kVowels.end(),
                                    [&](const Vowel& vowel) { return vowel.letter == letter; });
    return found == kVowels.end() ? nullptr : &*found;
}

/// The frequency `progress` of the way through `count` evenly spaced ones, gliding in even musical steps.
float Glide(size_t count, float progress, const auto& hertzAt) {
    const float place = progress * static_cast<float>(count - 1);
    const auto before = static_cast<size_t>(place);
    const float from = hertzAt(before);
    const float to = hertzAt(std::min(before + 1, count - 1));
    return from * std::pow(to / from, place - static_cast<float>(before));
}

float Ramp(float elapsed, float seconds) {
    const float share = std::clamp(elapsed / seconds, 0.0f, 1.0f);
    return share * share * (3 - 2 * share);
}

class Stroke {
public:
    Stroke(const SoundLayer& layer, float seconds, float pitchFactor)
        : layer_(layer), seconds_(seconds), steady_(layer.envelope == Envelope::Steady),
          hertz_(FramesIn(seconds)) {
        for (size_t frame = 0; frame < hertz_.size(); ++frame) {
            const float glide =
                Glide(layer.pitch.size(), Progress(frame), [&](size_t i) { return layer.pitch[i]; });
            const float semitones =
                layer.vibrato.depth * static_cast<float>(std::sin(Phase(layer.vibrato, frame)));
            hertz_[frame] = glide * pitchFactor * std::exp2(semitones / 12);
        }
    }

    std::vector<float> Render(uint32_t seed) const {
        std::vector<float> sound = layer_.timbre == Timbre::Noise ? Noise(seed) : Tone();
        if (layer_.timbre == Timbre::Voice) {
            sound = Spoken(sound);
        }
        for (size_t frame = 0; frame < sound.size(); ++frame) {
            const auto dip = static_cast<float>(0.5 + 0.5 * std::cos(Phase(layer_.tremolo, frame)));
            sound[frame] *= Level(Progress(frame)) * (1 - layer_.tremolo.depth * dip);
        }
        return sound;
    }

private:
    float Progress(size_t frame) const {
        return static_cast<float>(frame) / static_cast<float>(hertz_.size());
    }

    /// A steady stroke has to hold a whole number of every kind of cycle.
    double Fitted(double cycles) const { return steady_ ? std::round(cycles) : cycles; }

    double Phase(const Waver& waver, size_t frame) const {
        return kTurn * Fitted(waver.rate * seconds_) * Progress(frame);
    }

    float Level(float progress) const {
        constexpr float kStrikeAttack = 0.002f;
        constexpr float kStrikeDecay = 5;
        constexpr float kHoldAttack = 0.018f;
        constexpr float kReleaseShare = 0.3f;
        constexpr float kSwellPeak = 0.4f;
        const float elapsed = progress * seconds_;
        const float release = Ramp(1 - progress, kReleaseShare);
        switch (layer_.envelope) {
        case Envelope::Strike:
            return Ramp(elapsed, kStrikeAttack) * std::exp(-kStrikeDecay * progress) * release;
        case Envelope::Swell:
            return Ramp(progress, kSwellPeak) * Ramp(1 - progress, 1 - kSwellPeak);
        case Envelope::Hold:
            return Ramp(elapsed, kHoldAttack) * release;
        case Envelope::Steady:
            break;
        }
        return 1;
    }

    std::vector<float> Tone() const {
        std::vector<float> sound(hertz_.size());
        const double cycles = std::accumulate(hertz_.begin(), hertz_.end(), 0.0) / kBakedSampleRate;
        for (const Partial& partial : PartialsOf(layer_.timbre)) {
            const double ratio = Fitted(cycles * partial.ratio) / cycles;
            const float damping = steady_ ? 0 : partial.damping;
            double phase = 0;
            for (size_t frame = 0; frame < sound.size(); ++frame) {
                const float audible = Ramp(kHighestHertz - hertz_[frame] * partial.ratio, kHighestHertz / 2);
                const float gain = partial.gain * audible * std::exp(-damping * Progress(frame));
                sound[frame] += gain * static_cast<float>(std::sin(phase));
                phase += kTurn * ratio * hertz_[frame] / kBakedSampleRate;
            }
        }
        return sound;
    }

    /// A steady stroke goes through the filter twice, so that the filter starts in the state it ends in.
    std::vector<float> Filtered(const std::vector<float>& input, const auto& filter) const {
        std::vector<float> output(input.size());
        for (int pass = 0; pass < (steady_ ? 2 : 1); ++pass) {
            for (size_t frame = 0; frame < input.size(); ++frame) {
                output[frame] = filter(input[frame], frame);
            }
        }
        return output;
    }

    std::vector<float> Noise(uint32_t seed) const {
        std::mt19937 random(seed);
        std::vector<float> white(hertz_.size());
        for (float& value : white) {
            value = 2 * static_cast<float>(random()) / static_cast<float>(std::mt19937::max()) - 1;
        }
        // Two filters in a row, since the skirts of one alone let a harsh hiss through.
        BandPass first;
        BandPass second;
        return Filtered(white, [&](float value, size_t frame) {
            const float hertz = hertz_[frame];
            // A narrow band holds less of the noise; this brings any band near the strength of a tone.
            const float makeUp = std::sqrt(layer_.focus * kBakedSampleRate / hertz);
            return makeUp * second.Next(first.Next(value, hertz, layer_.focus), hertz, layer_.focus);
        });
    }

    std::vector<float> Spoken(const std::vector<float>& tone) const {
        std::array<BandPass, kFormantGains.size()> mouth;
        LowPass chest(kChestHertz);
        return Filtered(tone, [&](float value, size_t frame) {
            float spoken = kChestGain * chest.Next(value);
            for (size_t formant = 0; formant < mouth.size(); ++formant) {
                const float hertz = Glide(layer_.vowels.size(), Progress(frame), [&](size_t i) {
                    return FindVowel(layer_.vowels[i])->formants[formant];
                });
                spoken += kFormantGains[formant] * mouth[formant].Next(value, hertz, kFormantFocus);
            }
            return spoken;
        });
    }

    const SoundLayer& layer_;
    float seconds_;
    bool steady_;
    /// The pitch at each frame.
    std::vector<float> hertz_;
};

} // namespace

std::vector<float> RenderStroke(const SoundLayer& layer, float seconds, float pitchFactor, uint32_t seed) {
    return Stroke(layer, seconds, pitchFactor).Render(seed);
}

bool IsVowel(char letter) {
    return FindVowel(letter) != nullptr;
}

} // namespace wenla
