/*
 * Turns a parsed entry into a SoundRecipe and fails at the offending value when something is out
 * of range or unknown. Fields wraps a map and records the names it is asked for, so RefuseOthers
 * has to follow the last lookup. An absent field leaves the struct's default as it was. The
 * recipe's own fields are read before its layers, because a layer's check depends on whether there
 * is a loop.
 */
#include "bake/sound/sound_recipe.h"

#include "bake/sound/stroke.h"
#include "engine/core/format.h"
#include "engine/core/text_tools.h"

#include <algorithm>
#include <cmath>

namespace wenla {
namespace {

constexpr float kLowestHertz = 20;
constexpr float kHighestHertz = 16000;
constexpr float kLongestSeconds = 20;
constexpr float kShortestStroke = 0.005f;
constexpr float kMostRepeats = 2000;

/// Hands out the members of a map, and knows which ones nobody asked for.
class Fields {
public:
    explicit Fields(const Value& map) : map_(map) {}

    // The name is recorded even if the map lacks it, so that RefuseOthers can also offer it as a
    // suggestion for a misspelt one.
    const Value* Find(std::string name) { return map_.Find(known_.emplace_back(std::move(name))); }

    void Number(std::string name, float& target, float low, float high) {
        if (const Value* value = Find(name)) {
            target = value->AsFloat();
            // Written as a negation so that NaN, which fails both comparisons, is refused too.
            if (!(target >= low && target <= high)) {
                value->Fail(Format("'{}' must be from {} to {}", name, low, high));
            }
        }
    }

    template <class E>
    void Choice(std::string name, E& target) {
        if (const Value* value = Find(name)) {
            const std::optional<E> choice = ParseEnum<E>(value->AsText());
            if (!choice) {
                value->Fail(Format("'{}' must be one of {}", name, DeclaredMembers(target)));
            }
            target = *choice;
        }
    }

    void Wavering(std::string name, Waver& target) {
        if (const Value* value = Find(name)) {
            if (value->Items().size() != 2) {
                value->Fail(Format("'{}' is written [times a second, depth]", name));
            }
            target = {value->Items()[0].AsFloat(), value->Items()[1].AsFloat()};
        }
    }

    void RefuseOthers() const {
        for (const auto& [name, value] : map_.Members()) {
            if (std::find(known_.begin(), known_.end(), name) == known_.end()) {
                value.Fail(Format("unknown field '{}'{}", name, Suggestion(name, known_)));
            }
        }
    }

private:
    // Only a reference, so the map has to outlive this object.
    const Value& map_;
    std::vector<std::string> known_;
};

/// "A4", "C#5" or "Bb3".
std::optional<double> NoteHertz(std::string_view name) {
    // A letter's place in this string is its semitones above C, with spaces where the sharps lie:
    // D is at 2, F at 5 and A at 9.
    constexpr std::string_view kOctave = "C D EF G A B";
    constexpr int kConcertPitch = 4 * 12 + 9;
    constexpr double kConcertHertz = 440;
    const size_t letter = kOctave.find(name.substr(0, 1));
    if (name.size() < 2 || letter == std::string_view::npos) {
        return std::nullopt;
    }
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const std::optional<int> octave = ParseInt(name.substr(accidental == 0 ? 1 : 2));
    if (!octave) {
        return std::nullopt;
    }
    // C#5 is 5 * 12 + 0 + 1 = 61 semitones, 4 above the 57 of A4, which gives 440 * 2^(4/12),
    // about 554.4 hertz.
    return kConcertHertz *
           std::exp2((*octave * 12.0 + static_cast<int>(letter) + accidental - kConcertPitch) / 12);
}

float ReadPitch(std::string_view text, const Value& place) {
    const std::optional<double> hertz = NoteHertz(text) ? NoteHertz(text) : ParseNumber(text);
    // Notes are held to the same range as plain numbers: C0, at about 16.4 hertz, is refused.
    if (!hertz || *hertz < kLowestHertz || *hertz > kHighestHertz) {
        place.Fail(Format("'{}' is neither a note such as C#5 nor hertz from {} to {}", text, kLowestHertz,
                          kHighestHertz));
    }
    return static_cast<float>(*hertz);
}

void ReadPitches(Fields& fields, SoundLayer& layer) {
    if (const Value* pitch = fields.Find("pitch")) {
        // The default of 440 has to go, or the glide would start there. A single pitch is then
        // read as a list of one.
        layer.pitch.clear();
        for (const Value& point : pitch->IsList() ? pitch->Items() : std::vector{*pitch}) {
            layer.pitch.push_back(ReadPitch(point.AsText(), point));
        }
        if (layer.pitch.empty()) {
            pitch->Fail("'pitch' is empty");
        }
    }
    if (const Value* notes = fields.Find("notes")) {
        for (const std::string& note : Split(notes->AsText(), ' ')) {
            if (!note.empty()) {
                // A rest is stored as 0, which cannot be mistaken for a pitch since ReadPitch
                // refuses anything below 20.
                layer.notes.push_back(note == "-" ? 0 : ReadPitch(note, *notes));
            }
        }
    }
}

SoundLayer ReadLayer(const Value& written, bool loops) {
    SoundLayer layer;
    Fields fields(written);
    fields.Choice("timbre", layer.timbre);
    fields.Choice("envelope", layer.envelope);
    fields.Number("seconds", layer.seconds, kShortestStroke, kLongestSeconds);
    fields.Number("gain", layer.gain, 0, 10);
    ReadPitches(fields, layer);
    fields.Number("focus", layer.focus, 0.1f, 100);
    fields.Wavering("vibrato", layer.vibrato);
    fields.Wavering("tremolo", layer.tremolo);
    fields.Number("at", layer.at, 0, kLongestSeconds);
    fields.Number("step", layer.step, 0, kLongestSeconds);
    fields.Number("scatter", layer.scatter, 0, kLongestSeconds);
    fields.Number("spread", layer.spread, 0, 24);
    fields.Number("fade", layer.fade, 0, 10);
    float repeat = 1;
    fields.Number("repeat", repeat, 1, kMostRepeats);
    // Number fills floats, so the count is read as one and its fraction is cut off here: 2.7 gives
    // 2 strokes.
    layer.repeat = static_cast<int>(repeat);
    if (const Value* vowels = fields.Find("vowels")) {
        layer.vowels = vowels->AsText();
        // Stroke looks up each letter's formants without a null check and glides over the letter
        // count less one, so it relies on both tests. The empty case needs its own, as all_of is
        // true for no letters.
        if (layer.vowels.empty() || !std::all_of(layer.vowels.begin(), layer.vowels.end(), IsVowel)) {
            vowels->Fail("'vowels' takes the letters a, e, i, o, u and m");
        }
    }
    fields.RefuseOthers();

    // A Steady stroke has a constant level, with no attack or release to hide its ends; it is made
    // to join up with itself in a loop.
    if (layer.envelope == Envelope::Steady && !loops) {
        written.Fail("a Steady layer needs a recipe with a 'loop'");
    }
    // Measures from the first stroke's start to the last one's. Four notes repeated 10 times are
    // 40 strokes, so a step of 0.5 gives 39 * 0.5 = 19.5 seconds and passes; 11 repeats give 21.5
    // and fail.
    if (layer.step * (repeat * static_cast<float>(std::max<size_t>(layer.notes.size(), 1)) - 1) >
        kLongestSeconds) {
        written.Fail(Format("the layer lasts over {} seconds", kLongestSeconds));
    }
    return layer;
}

} // namespace

SoundRecipe SoundRecipe::Read(const Value& entry) {
    constexpr float kShortestRepeat = 0.02f;
    SoundRecipe recipe;
    Fields fields(entry);
    // These two lookups only mark the names as known, so that RefuseOthers lets them through.
    fields.Find("address");
    fields.Find("layers");
    fields.Number("loop", recipe.loop, kShortestRepeat, kLongestSeconds);
    fields.Number("echo", recipe.echo, kShortestRepeat, 1);
    fields.Number("room", recipe.room, 0, 1);
    fields.Number("level", recipe.level, -30, 6);
    fields.RefuseOthers();
    for (const Value& layer : entry.At("layers").Items()) {
        // A loop that is given is at least 0.02, so 0 can only mean that there is none.
        recipe.layers.push_back(ReadLayer(layer, recipe.loop > 0));
    }
    return recipe;
}

} // namespace wenla
