/*
 * Checks how emitters keep time and what they tell the output, without a device or a sound file.
 * Bell's clip has one second at 1000 samples a second, so a sample is a millisecond. Tests either
 * set no output or set FakeOutput, which maps a voice to its latest settings until it is stopped.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/audio/sound_output.h"
#include "engine/core/clock.h"
#include "support/engine_test.h"

#include <cmath>

namespace wenla {
namespace {

struct FakeOutput final : SoundOutput {
    std::map<VoiceId, VoiceSettings> voices;

    void Start(VoiceId voice, SoundClip&, const VoiceSettings& settings) override {
        voices[voice] = settings;
    }
    // An unknown voice makes at throw, so adjusting one before its start or after its stop fails
    // the test.
    void Adjust(VoiceId voice, const VoiceSettings& settings) override { voices.at(voice) = settings; }
    void Stop(VoiceId voice) override { voices.erase(voice); }
    void Update() override {}
};

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        // There is no such file: keeping time must not need it.
        LoadObjects("- {name: Bell, SoundEmitter: {clip: {file: none.ogg, seconds: 1, sampleRate: 1000}}}");
    }
    // The output is a member of this fixture, so it is unset before it is destroyed.
    ~SoundTest() override { Sound::SetOutput(nullptr); }

    static SoundEmitter& Bell() { return On<SoundEmitter>("Bell"); }

    FakeOutput output;
};

TEST_F(SoundTest, PlaybackKeepsRealTimeWithNoOutput) {
    Time::SetScale(0);
    Bell().Play();
    Step(31);
    // Thirty of the 31 frames count, which is half a second, though the game's time scale is 0.
    EXPECT_NEAR(Bell().PlayedSamples(), 500, 1);

    Bell().Pause();
    Step(100);
    EXPECT_TRUE(Bell().IsPaused() && !Bell().IsPlaying());
    Bell().Play();
    Sound::SetPaused(true);
    Step(100);
    EXPECT_NEAR(Bell().PlayedSamples(), 500, 1);
    Sound::SetPaused(false);

    // Play resumes a paused sound but starts a playing one over: going on from 500 samples, the
    // next 58 frames would have passed the end.
    Bell().Play();
    Step(58);
    EXPECT_TRUE(Bell().IsPlaying());
    Step(4);
    EXPECT_FALSE(Bell().IsPlaying() || Bell().IsPaused());

    Bell().loop = true;
    Bell().Play();
    Step(136);
    // About 2.25 seconds have played, so the third pass is a quarter through.
    EXPECT_NEAR(Bell().PlayedSeconds(), 0.25f, 0.01f);
}

TEST_F(SoundTest, TheOutputHearsEveryVolumeAndAMuteWithoutWaitingForAFrame) {
    Sound::SetOutput(&output);
    Bell().Play();
    Bell().volume = 0.5f;
    Sound::SetGroupDecibels(SoundGroup::Sound, -20);
    Sound::SetGroupDecibels(SoundGroup::Music, -INFINITY);
    Step();
    // Adjust assigns in place, so this reference shows later settings too. The gain is 0.5 times
    // 0.1, the factor for -20 decibels.
    const VoiceSettings& heard = output.voices.begin()->second;
    EXPECT_NEAR(heard.gain, 0.05f, 1e-5f);
    Sound::SetListenerVolume(0);
    EXPECT_EQ(heard.gain, 0);
    Sound::SetListenerVolume(1);
    Bell().group = SoundGroup::Music;
    Step();
    EXPECT_EQ(heard.gain, 0);
}

TEST_F(SoundTest, AnEmittersSoundsEndWithItAndALooseOneRingsOut) {
    Sound::SetOutput(&output);
    Bell().Play();
    Bell().PlayOnce(*Bell().clip);
    Sound::Play(*Bell().clip);
    Step();
    EXPECT_EQ(output.voices.size(), 3u);
    Named("Bell").Destroy();
    RunFor(2);
    // The emitter's two voices were stopped. The loose one stays in the map even after its second
    // is over, as it ends without a Stop.
    EXPECT_EQ(output.voices.size(), 1u);
}

} // namespace
} // namespace wenla
