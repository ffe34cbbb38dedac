#include "engine/audio/voice_mix.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wenla {
namespace {

constexpr int kRate = 44100;

/// Writes all of them, round the end of the ring where they reach it.
void Write(MixedVoice& voice, const std::vector<int16_t>& samples) {
    for (size_t done = 0; done < samples.size();) {
        const std::span<int16_t> space = voice.Space();
        ASSERT_FALSE(space.empty()) << "the ring is full";
        const size_t count = std::min(space.size(), samples.size() - done);
        std::copy_n(samples.begin() + static_cast<ptrdiff_t>(done), count, space.begin());
        voice.Wrote(count / voice.Channels());
        done += count;
    }
}

/// Mono samples that rise by `step` from `first`.
std::vector<int16_t> Ramp(int first, int count, int step = 100) {
    std::vector<int16_t> samples;
    for (int index = 0; index < count; ++index) {
        samples.push_back(static_cast<int16_t>(first + index * step));
    }
    return samples;
}

std::vector<int16_t> Mixed(VoiceMix& mix, size_t frames) {
    std::vector<int16_t> stereo(2 * frames);
    mix.Mix(stereo);
    return stereo;
}

/// The left side only.
std::vector<int16_t> Left(const std::vector<int16_t>& stereo) {
    std::vector<int16_t> left;
    for (size_t index = 0; index < stereo.size(); index += 2) {
        left.push_back(stereo[index]);
    }
    return left;
}

TEST(VoiceMix, VoicesAddUpWithTheirGainsAndClipAtFullScale) {
    struct Case {
        float monoGain, stereoGain;
        int left, right;
    };
    // A mono voice at a quarter of full scale on both sides; a stereo one at an eighth, opposite on each.
    for (const auto& [monoGain, stereoGain, left, right] :
         {Case{1, 1, 12288, 4096}, Case{0.5f, 2, 12288, -4096}, Case{4, 4, 32767, 16384},
          Case{0, 9, 32767, -32768}}) {
        VoiceMix mix(kRate);
        MixedVoice mono(1, kRate, 16);
        MixedVoice stereo(2, kRate, 16);
        Write(mono, std::vector<int16_t>(16, 8192));
        Write(stereo, {4096, -4096, 4096, -4096, 4096, -4096, 4096, -4096});
        mono.Set(monoGain, 1, false);
        stereo.Set(stereoGain, 1, false);
        mix.Add(mono);
        mix.Add(stereo);
        const std::vector<int16_t> out = Mixed(mix, 2);
        EXPECT_EQ(out, (std::vector<int16_t>{static_cast<int16_t>(left), static_cast<int16_t>(right),
                                             static_cast<int16_t>(left), static_cast<int16_t>(right)}))
            << monoGain << " and " << stereoGain;
        mix.Remove(mono);
        const auto clipped = [](float value) {
            return static_cast<int16_t>(std::clamp(value, -32768.f, 32767.f));
        };
        EXPECT_EQ(Mixed(mix, 1),
                  (std::vector<int16_t>{clipped(4096 * stereoGain), clipped(-4096 * stereoGain)}));
    }
}

TEST(VoiceMix, PitchAndTheClipsOwnRateSetHowFastItPlays) {
    struct Case {
        float pitch;
        int clipRate, deviceRate;
        double framesPerFrame;
    };
    for (const auto& [pitch, clipRate, deviceRate, framesPerFrame] :
         {Case{1, kRate, kRate, 1}, Case{2, kRate, kRate, 2}, Case{1.5f, kRate, kRate, 1.5},
          Case{1, 22050, 44100, 0.5}, Case{1, 48000, 48000, 1},
          Case{1.3f, 44100, 48000, 1.3 * 44100 / 48000}}) {
        VoiceMix mix(deviceRate);
        MixedVoice voice(1, clipRate, 64);
        Write(voice, Ramp(0, 64));
        voice.Set(1, pitch, false);
        mix.Add(voice);
        const std::vector<int16_t> left = Left(Mixed(mix, 20));
        for (size_t frame = 0; frame < left.size(); ++frame) {
            // Between two samples, it is as far between them as it is in time.
            EXPECT_NEAR(left[frame], 100 * framesPerFrame * static_cast<double>(frame), 1)
                << "pitch " << pitch << " from " << clipRate << " to " << deviceRate << ", frame " << frame;
        }
    }
}

TEST(VoiceMix, APausedVoiceKeepsItsPlaceAndOneThatRunsShortWaitsForMore) {
    VoiceMix mix(kRate);
    // Smaller than all it plays, so that what is written goes round the ring.
    MixedVoice voice(1, kRate, 8);
    mix.Add(voice);
    Write(voice, Ramp(0, 8));
    EXPECT_EQ(Left(Mixed(mix, 3)), Ramp(0, 3));
    EXPECT_TRUE(voice.IsHeard());

    voice.Set(1, 1, true);
    EXPECT_EQ(Left(Mixed(mix, 3)), std::vector<int16_t>(3, 0));
    voice.Set(1, 1, false);
    // Each frame is played with the next, so the last written waits until one more comes.
    EXPECT_EQ(Left(Mixed(mix, 6)), (std::vector<int16_t>{300, 400, 500, 600, 0, 0}));
    EXPECT_TRUE(voice.HasSound());

    Write(voice, Ramp(800, 7));
    EXPECT_EQ(Left(Mixed(mix, 4)), Ramp(700, 4));
    Write(voice, Ramp(1500, 2));
    voice.End();
    // Once nothing more comes, the last frame slides into silence.
    EXPECT_EQ(Left(Mixed(mix, 8)), (std::vector<int16_t>{1100, 1200, 1300, 1400, 1500, 1600, 0, 0}));
    EXPECT_FALSE(voice.HasSound());
}

} // namespace
} // namespace wenla
