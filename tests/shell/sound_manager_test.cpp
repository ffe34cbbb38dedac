/*
 * Plays sounds through Sfx, the SoundManager and a smile box, and lists the clips that start. The
 * fixture builds the clips, the one-shot prefab and the music emitter from text; a listener on
 * Sound::Started then adds each clip's name to one string, which the tests compare in order.
 */
#include "engine/audio/sound.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "shell/shell_test.h"
#include "shell/sound/brisa_smile_sound_box.h"
#include "shell/sound/sfx.h"

#include <cmath>

namespace wenla {

namespace {

class SoundManagerTest : public ShellTest {
protected:
    SoundManagerTest() {
        store.AddYaml("sounds.yaml", R"(
ping: {asset: SoundClip, address: ping, file: ping, seconds: 0.5}
pong: {asset: SoundClip, address: pong, file: pong, seconds: 0.5}
OneShot: {SoundEmitter: {}})");
        // Stored before the manager is loaded, so that it starts with this volume: 20 * log10(0.1)
        // is the -20 dB checked below.
        Device::Settings().SetFloat("MusikVolume", 0.1f);
        LoadObjects(R"(
- name: Sounds
  SoundManager: {musicSource: Music, SoundEffectPrefab: sounds#OneShot, maxSoundsInTime: 2}
  BrisaSmileSoundBox: {smileSounds: [ping, pong]}
  children: [{name: Music, SoundEmitter: {loop: true, group: Music}}])");
        Sound::Started().Add(Manager(), [this](const SoundClip& clip) { heard += clip.Name() + ' '; });
    }

    static SoundManager& Manager() { return *SoundManager::Instance; }

    std::string heard;
};

TEST_F(SoundManagerTest, OneShotsBeyondTheCapAreDroppedUntilOthersHaveFinishedAndPausedOnesStay) {
    Sfx::Play("ping");
    Sfx::Play("ping");
    Manager().PauseEffectSounds(true);
    RunFor(1);
    // Both pings last 0.5 s, but paused they do not finish and still fill the cap of 2, so this
    // one is dropped.
    Sfx::Play("pong");
    EXPECT_EQ(heard, "ping ping ");

    Manager().PauseEffectSounds(false);
    RunFor(1);
    // The finished one-shots are gone, and the child left is Music.
    EXPECT_EQ(Named("Sounds").ChildCount(), 1);
    Sfx::Play("pong");
    Sfx::Play("silence");
    EXPECT_EQ(heard, "ping ping pong ");
    EXPECT_EQ(log.TakeErrors("SoundID silence doesn't loaded"), 1);
}

TEST_F(SoundManagerTest, MusicChangesAfterItsFadeAndAFadeOfNoTimeEndsEvenWhileTimeStands) {
    // With time at a standstill, a fade that waited for time to pass would not end; one of length
    // 0 must finish in a single step.
    Time::SetScale(0);
    Manager().PlayMusic(Manager().GetSound("ping"), 0);
    Step();
    Time::SetScale(1);
    Manager().PlayAudioClip("pong", SoundManager::AudioType::PhoneMusic);
    RunFor(0.5f);
    // Halfway through a fade of about a second the old music still plays at half volume. By 1.1 s
    // pong has started, at full volume again.
    EXPECT_EQ(heard, "ping ");
    EXPECT_NEAR(On<SoundEmitter>("Music").volume, 0.5f, 0.05f);
    RunFor(0.6f);
    EXPECT_EQ(heard, "ping pong ");
    EXPECT_EQ(On<SoundEmitter>("Music").volume, 1);
}

TEST_F(SoundManagerTest, VolumesReachTheMixerInDecibels) {
    EXPECT_FLOAT_EQ(Sound::GroupDecibels(SoundGroup::Music), -20);
    Manager().SetSoundVolume(0);
    EXPECT_EQ(Sound::GroupDecibels(SoundGroup::Sound), -INFINITY);
}

TEST_F(SoundManagerTest, ABoxGoesOnFromItsStoredTurnWhateverThatIs) {
    // With two clips, a stored 0 leads on to pong and 1 wraps round to ping; -1, 9 and -9, which
    // name no clip, give ping.
    for (const auto& [stored, expected] :
         {std::pair{-1, "ping "}, {0, "pong "}, {1, "ping "}, {9, "ping "}, {-9, "ping "}}) {
        Device::Settings().SetInt("LastSmileSound", stored);
        On<BrisaSmileSoundBox>("Sounds").SelectSmileAndPlay();
        EXPECT_EQ(std::exchange(heard, ""), expected) << stored;
        // Lets the clip end, so that five rounds do not run into the cap of 2.
        RunFor(1);
    }
}

} // namespace

} // namespace wenla
