#include "bake/sound/samples.h"
#include "bake/sound/sound_tools.h"
#include "engine/audio/mixing_output.h"
#include "engine/audio/sound_clip.h"
#include "support/engine_test.h"

#include <cmath>
#include <numbers>

namespace wenla {
namespace {

constexpr int kRate = kBakedSampleRate;
/// What the device asks for at once.
constexpr size_t kDeviceFrames = 1024;
constexpr float kToneLevel = 0.5f;

/// A steady tone at half of full scale.
Ref<SoundClip> Tone(float seconds) {
    Samples tone;
    for (size_t frame = 0; frame < FramesIn(seconds); ++frame) {
        tone.values.push_back(
            kToneLevel * std::sin(2 * std::numbers::pi_v<float> * 441 * static_cast<float>(frame) / kRate));
    }
    const std::string ogg = EncodeOgg(tone, 6);
    return SoundClip::Create({ogg.begin(), ogg.end()});
}

class MixingOutputTest : public EngineTest {
protected:
    /// Plays on as the game and the device would, with a frame's update for each of the device's asks, and
    /// gives the loudest sample heard, out of 1.
    float Play(float seconds) {
        int loudest = 0;
        std::vector<int16_t> frames(2 * kDeviceFrames);
        for (size_t played = 0; played < FramesIn(seconds); played += kDeviceFrames) {
            output.Update();
            output.Mix(frames);
            for (const int16_t sample : frames) {
                loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
            }
        }
        return static_cast<float>(loudest) / 32768;
    }

    VoiceId Start(SoundClip& clip, VoiceSettings settings) {
        output.Start(++lastVoice, clip, settings);
        return lastVoice;
    }

    MixingOutput output{kRate};
    VoiceId lastVoice = 0;
};

TEST_F(MixingOutputTest, OnlySoManyVoicesPlayButLoopsAlwaysGetInAndAVoiceAtItsEndLeavesRoom) {
    const Ref<SoundClip> tone = Tone(0.25f);
    for (int voice = 0; voice < 48; ++voice) {
        Start(*tone, {.gain = 0});
    }
    Start(*tone, {});
    EXPECT_EQ(Play(0.1f), 0);
    const VoiceId loop = Start(*tone, {.loop = true});
    EXPECT_NEAR(Play(0.1f), kToneLevel, 0.05f);
    output.Stop(loop);
    EXPECT_EQ(Play(0.1f), 0);

    Play(0.2f);
    Start(*tone, {});
    EXPECT_NEAR(Play(0.1f), kToneLevel, 0.05f);
}

TEST_F(MixingOutputTest, ALoopGoesRoundUntilItIsToldToStopAndThenRingsOut) {
    const Ref<SoundClip> tone = Tone(0.1f);
    const VoiceId loop = Start(*tone, {.loop = true});
    Play(0.9f);
    EXPECT_NEAR(Play(0.1f), kToneLevel, 0.05f);
    // What it has already decoded ahead, as far as three seconds, still plays.
    output.Adjust(loop, {.loop = false});
    EXPECT_NEAR(Play(2.8f), kToneLevel, 0.05f);
    Play(0.3f);
    EXPECT_EQ(Play(0.1f), 0);

    // Read to its end as it starts, but not yet heard to the end.
    const VoiceId late = Start(*tone, {});
    output.Adjust(late, {.loop = true});
    Play(0.5f);
    EXPECT_NEAR(Play(0.1f), kToneLevel, 0.05f);
    output.Stop(late);

    // At half the pitch, the clip lasts twice as long.
    const VoiceId slow = Start(*tone, {.pitch = 0.5f});
    EXPECT_GT(Play(0.15f), 0.4f);
    EXPECT_GT(Play(0.02f), 0.4f);
    Play(0.05f);
    EXPECT_EQ(Play(0.1f), 0);
    output.Stop(slow);
}

TEST_F(MixingOutputTest, AVoiceThatIsNeverPlayedIsDroppedUnlessItLoopsOrIsPaused) {
    const Ref<SoundClip> tone = Tone(1);
    for (const VoiceSettings settings :
         {VoiceSettings{}, VoiceSettings{.loop = true}, VoiceSettings{.paused = true}}) {
        const VoiceId voice = Start(*tone, settings);
        for (int frame = 0; frame < 40; ++frame) {
            output.Update();
        }
        output.Adjust(voice, {.loop = settings.loop});
        EXPECT_EQ(Play(0.1f) > 0, settings.loop || settings.paused) << settings.loop << settings.paused;
        output.Stop(voice);
    }
}

} // namespace
} // namespace wenla
