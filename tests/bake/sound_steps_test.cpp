/*
 * Runs the sound bake steps on recipes and tunes held in the tests, then checks the documents,
 * files and errors they leave. Baked gathers the result of one step, and Decoded turns a baked Ogg
 * Vorbis file back into samples, so loudness, pitch and length are measured on what was encoded.
 * The loop test calls Synthesize directly and so looks at samples that no encoder has touched.
 */
#include "bake/sound/sound_recipe.h"
#include "bake/sound/sound_steps.h"
#include "bake/sound/synthesizer.h"
#include "bake/yaml.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/core/text_tools.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wenla {
namespace {

// Mistakes in the text end up in output.errors, so a test that expects success asserts that they
// are empty before it reads a document or file.
BakeOutput Baked(const BakeStep& step, const std::string& path, const std::string& text) {
    BakeOutput output(path);
    output.Attempt(0, [&] { step.Bake({path, text}, output); });
    return output;
}

Samples Decoded(const std::string& ogg) {
    VorbisReader reader(std::make_shared<std::vector<std::uint8_t>>(ogg.begin(), ogg.end()));
    Samples sound{reader.Channels(), {}};
    std::int16_t chunk[1024];
    while (const size_t count = reader.Read(chunk)) {
        for (size_t index = 0; index < count; ++index) {
            // Maps 16-bit values to the range from -1 to just below 1: -32768 becomes -1 and 16384
            // becomes 0.5.
            sound.values.push_back(chunk[index] / 32768.f);
        }
    }
    return sound;
}

TEST(SoundSteps, EffectsComeOutInTuneAndEquallyLoudWhateverTheirGains) {
    const BakeOutput output = Baked(EffectsStep(), "common/test.sounds.yaml", R"(
note: {layers: [{envelope: Hold, pitch: C#5, seconds: 1, gain: 0.01}]}
hiss: {address: Sounds/hiss, layers: [{timbre: Noise, envelope: Swell, pitch: 2000, gain: 9}]})");
    ASSERT_EQ(Join(output.errors, "\n"), "");
    EXPECT_EQ(output.documents.at(0).id, "common/test#note");
    EXPECT_EQ(output.documents.at(0).address, "note");
    EXPECT_EQ(output.documents.at(1).address, "Sounds/hiss");
    for (const BakeOutput::File& file : output.files) {
        // As amplitudes, gains of 0.01 and 9 lie about 59 decibels apart, yet both files must land
        // within 1 decibel of one target.
        EXPECT_NEAR(Loudness(Decoded(file.bytes), kEffectWindowSeconds), kEffectDecibels, 1) << file.name;
    }

    const Samples note = Decoded(output.files.at(0).bytes);
    int cycles = 0;
    for (size_t frame = FramesIn(0.1); frame < FramesIn(0.6); ++frame) {
        // Counts one upward zero crossing for each cycle. C#5 is about 554 Hz, so half a second
        // holds about 277 crossings, doubled below to give cycles per second.
        cycles += note.values.at(frame - 1) < 0 && note.values.at(frame) >= 0 ? 1 : 0;
    }
    EXPECT_NEAR(cycles * 2, 554, 3);
}

TEST(SoundSteps, ALoopHasNoClickWhereItsEndsMeet) {
    // None of the pitched layers fits the loop by itself: 133.3 Hz makes 66.65 cycles in half a
    // second and 111 Hz makes 55.5. The last layer also sounds until 0.9 s, past the loop's end.
    for (const char* layer : {"{timbre: Flute, envelope: Steady, pitch: 133.3, vibrato: [3.3, 1]}",
                              "{timbre: Noise, envelope: Steady, pitch: 200, focus: 4}",
                              "{envelope: Hold, pitch: 111, at: 0.3, seconds: 0.6}"}) {
        const std::string recipe = std::string("{loop: 0.5, room: 0.3, layers: [") + layer + "]}";
        const std::vector<float> loop = Synthesize(SoundRecipe::Read(ParseYaml(recipe, "test"))).values;
        ASSERT_EQ(loop.size(), FramesIn(0.5));
        float steepest = 0;
        for (size_t frame = 1; frame < loop.size(); ++frame) {
            steepest = std::max(steepest, std::abs(loop[frame] - loop[frame - 1]));
        }
        // The jump from the last sample to the first may hardly exceed the steepest step inside
        // the loop.
        EXPECT_LE(std::abs(loop.front() - loop.back()), steepest * 1.1f) << layer;
    }
}

TEST(SoundSteps, ATuneLastsItsBarsThroughARestAndAChangeOfTempo) {
    const BakeOutput output = Baked(MusicStep(), "common/waltz.abc",
                                    "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\nC E G |\nQ:1/4=60\nc2 z |\n");
    ASSERT_EQ(Join(output.errors, "\n"), "");
    EXPECT_EQ(output.documents.at(0).address, "waltz");
    const float seconds = output.documents.at(0).body.At("seconds").AsFloat();
    // Three beats at 120 a minute last 1.5 s, and the two-beat note with its rest lasts 3 s at 60.
    EXPECT_NEAR(seconds, 4.5f, 0.002f);
    EXPECT_EQ(Decoded(output.files.at(0).bytes).Frames(), FramesIn(seconds));

    // The sound service's configuration names its tunes by their place below a resources folder.
    const char* tune = "X:1\nM:2/4\nL:1/4\nK:C\nC D |\n";
    EXPECT_EQ(Baked(MusicStep(), "frame/resources/Sounds/hum.v2.abc", tune).documents.at(0).address,
              "Sounds/hum.v2");
}

TEST(SoundSteps, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> recipes[] = {
        {"{layers: [{pich: 300}]}", "did you mean 'pitch'"},
        {"{layers: [{notes: C5 H5}]}", "'H5' is neither"},
        {"{layers: [{timbre: Tuba}]}", "must be one of Sine"},
        {"{layers: [{envelope: Steady}]}", "needs a recipe with"},
        {"{layers: [{seconds: 0}]}", "must be from"},
        {"{layers: []}", "makes no sound"}};
    for (const auto& [recipe, expected] : recipes) {
        const std::string errors =
            Join(Baked(EffectsStep(), "x.sounds.yaml", std::string("\nbad: ") + recipe).errors, "\n");
        EXPECT_TRUE(Contains(errors, "x.sounds.yaml:2") && Contains(errors, expected))
            << recipe << ": " << errors;
    }
    const std::string errors =
        Join(Baked(MusicStep(), "x.abc", "X:1\nM:2/4\nL:1/4\nK:C\nC D | E F |\nG A B | c2 |\n").errors, "\n");
    EXPECT_TRUE(Contains(errors, "x.abc:6")) << errors;
}

} // namespace
} // namespace wenla
