/*
 * Plays short clips through a sound service and a music service and checks which sounds run, how
 * loud they are and when their callbacks come. The fixture supplies the clips, the sound
 * configuration and a source prefab, and Start loads a service that creates its sources as its own
 * children. Started clips are recorded by name, which lets the music tests tell a tune that
 * carries on from one that was started again.
 */
#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/device/device.h"
#include "engine/device/recording_platform.h"
#include "engine/scene/container.h"
#include "engine/scene/world.h"
#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"
#include "frame/frame_types.h"
#include "frame/sound/music_service.h"
#include "frame/sound/sound_service.h"
#include "frame/sound/sound_source.h"
#include "frame/webbridge/external_cmds_service.h"
#include "support/engine_test.h"

namespace wenla {
namespace {

using Names = std::vector<std::string>;

class SoundServiceTest : public EngineTest {
protected:
    SoundServiceTest() {
        RegisterFrameTypes(TypeRegistry::Instance());
        // Both clips last 0.5 seconds, which the waits below are measured against. The entry
        // "lost" names a file that no clip has, and the source prefab is inactive until it is
        // used.
        store.AddYaml("sounds.yaml", R"(
a: {asset: SoundClip, address: Sounds/a, file: a.ogg, seconds: 0.5}
b: {asset: SoundClip, address: Sounds/b, file: b.ogg, seconds: 0.5}
Config:
  asset: TextAsset
  address: Sounds/SoundCfg
  text: '[{"Id":"a","Volume":0.5,"FilePath":"a"},{"Id":"b","Volume":1,"FilePath":"b"},{"Id":"lost","FilePath":"x"}]'
Source: {active: false, SoundEmitter: {}, SoundSource: {audioSource: .}}
)");
        Container::Project().Bind<ExternalCmdsService, IExternalCmdsService>();
        Sound::Started().Add(listener, [this](const SoundClip& clip) { started.push_back(clip.Name()); });
    }

    // Loads a new scene with a fresh service each time, so what is stored in the settings before
    // the call takes effect.
    SoundService& Start() {
        LoadObjects("[{name: Service, SoundService: {soundSourcePrefab: sounds#Source}}]");
        return On<SoundService>("Service");
    }

    Object listener;
    Names started;
};

TEST_F(SoundServiceTest, ThePoolGrowsAndTakesBackWhatHasEnded) {
    SoundService& sounds = Start();
    int ended = 0;
    for (const char* id : {"a", "a", "a", "a", "b", "lost", "unknown", ""}) {
        sounds.Play(id, SoundType::Sfx, "tag", false, [&] { ++ended; });
    }
    // Four times a and once b: the ids without a playable clip add no source.
    EXPECT_EQ(sounds.Owner().ChildCount(), 5);
    EXPECT_TRUE(sounds.IsPlayingByTag("tag") && sounds.IsPlayingByType(SoundType::Sfx));
    EXPECT_FALSE(sounds.IsPlayingByTag("other") || sounds.IsPlayingByType(SoundType::Music));

    sounds.StopSoundsWithTag("tag");
    // The count stands at 1 right after the stop and reaches 5 after 0.7 seconds, longer than a
    // clip lasts. Callers cannot assume that all callbacks have run when StopSoundsWithTag
    // returns.
    EXPECT_EQ(ended, 1);
    RunFor(0.7f);
    EXPECT_EQ(ended, 5);
    EXPECT_FALSE(sounds.IsPlayingByTag("tag"));
}

TEST_F(SoundServiceTest, ACallbackCanReuseTheSourceThatJustEnded) {
    SoundService& sounds = Start();
    for (int taken = 0; taken < 3; ++taken) {
        // Looped, so these three keep children 0 to 2 busy and the next sound gets child 3.
        sounds.Play("a", SoundType::Sfx, "", true);
    }
    sounds.Play("a", SoundType::Sfx, "", false, [&] { sounds.Play("b", SoundType::Sfx); });
    RunFor(0.7f);
    // At 0.7 seconds a has ended and b, started at about 0.5, is still running on the same child.
    // The source must therefore be free again before the callback is called.
    EXPECT_TRUE(sounds.Owner().Child(3).Get<SoundEmitter>()->IsPlaying());
    RunFor(0.7f);
    EXPECT_FALSE(sounds.IsPlaying("b"));
}

TEST_F(SoundServiceTest, SwitchesThatCannotBeReadAreOn) {
    for (const auto& [stored, kept] : {std::pair{R"({"Sfx":false})", "false"}, {"{oops", "true"}}) {
        Device::Settings().SetText(SoundSettings::kSettingKey, stored);
        Start();
        // Starting writes the full record back: a switch that was readable keeps its value, and
        // missing or unreadable ones become true.
        EXPECT_EQ(Device::Settings().GetText(SoundSettings::kSettingKey),
                  Format(R"({{"Sfx":{},"Music":true,"Voice":true,"Common":true}})", kept));
    }
}

TEST_F(SoundServiceTest, TheGameIsSilentUntilEveryLockerLetsGo) {
    RecordingPlatform::Current().Configure("store", "STORE_YANDEX");
    SoundService& sounds = Start();
    sounds.Play("a", SoundType::Sfx, "", true);
    const SoundEmitter& emitter = *sounds.Owner().Child(0).Get<SoundEmitter>();
    EXPECT_EQ(emitter.volume, 0.5f);

    sounds.Settings().SetState(SoundType::Common, false);
    EXPECT_EQ(emitter.volume, 0);
    // From here two lockers hold the listener's volume at 0, the pause and the ad. Ending the
    // pause releases one of them, so the game stays silent until the ad reports its failure. The
    // Common switch is separate and acts on the emitter's volume.
    engine->SetPaused(true);
    Device::pageMessage.Raise("OnAdsRewardOpen", "");
    sounds.Settings().SetState(SoundType::Common, true);
    engine->SetPaused(false);
    EXPECT_EQ(Sound::ListenerVolume(), 0);
    Device::pageMessage.Raise("OnAdsRewardFailed", "no fill");
    EXPECT_EQ(Sound::ListenerVolume(), 1);
    // Returns to the volume from the configuration, not to 1.
    EXPECT_EQ(emitter.volume, 0.5f);
}

TEST_F(SoundServiceTest, OnlyABrowserFallsSilentWhileTheGameIsNotInFront) {
    for (const auto& [platform, silent] : {std::pair{"web", 0.f}, {"android", 1.f}}) {
        // Set before Start, so each service is started on the platform under test.
        RecordingPlatform::Current().Configure("platform", platform);
        Start();
        engine->SetFocused(false);
        EXPECT_EQ(Sound::ListenerVolume(), silent) << platform;
        engine->SetFocused(true);
        EXPECT_EQ(Sound::ListenerVolume(), 1) << platform;
    }
}

TEST_F(SoundServiceTest, MusicStartsOneTrackAtATime) {
    MusicService music;
    music.Construct(Start());
    // A playlist without a known track starts nothing and does not hinder the next one.
    music.UpdatePlayList({"unknown"});
    music.UpdatePlayList({"a"});
    // The running track a is in the new list, so it is neither stopped nor started again.
    music.UpdatePlayList({"a", "b"});
    EXPECT_EQ(started, Names{"a"});
    music.PlayNextTrack();
    EXPECT_EQ(started, (Names{"a", "b"}));
    music.UpdatePlayList({"a"});
    EXPECT_EQ(started, (Names{"a", "b", "a"}));
    EXPECT_FALSE(On<SoundService>("Service").IsPlaying("b"));
}

TEST_F(SoundServiceTest, TheTunePlaysOnAcrossScenesUntilAPlaylistLacksIt) {
    SoundService& sounds = Start();
    // Loading the next scene would otherwise remove the service together with the tune.
    sounds.Owner().KeepAcrossScenes();
    Container::Project().Bind<SoundService>().FromInstance(sounds);
    Container::Project().Bind<MusicService>();
    LoadObjects("[{name: Workshop, MusicPlayer: {playList: [a]}}]");
    ASSERT_EQ(started, Names{"a"});

    LoadObjects("[{name: Menu}]");
    // Twice the length of the clip. The tune is still playing with a single recorded start, so it
    // loops and is not started over.
    RunFor(1);
    EXPECT_TRUE(sounds.IsPlaying("a")) << "a scene without a player leaves the music as it is";
    LoadObjects("[{name: Workshop, MusicPlayer: {playList: [b, a]}}]");
    RunFor(1);
    EXPECT_EQ(started, Names{"a"}) << "a playlist that holds the track carries it on";
    LoadObjects("[{name: Studio, MusicPlayer: {playList: [b]}}]");
    EXPECT_EQ(started, (Names{"a", "b"}));
    EXPECT_FALSE(sounds.IsPlaying("a"));
}

} // namespace
} // namespace wenla
