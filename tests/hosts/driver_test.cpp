/*
 * Feeds text commands to a game built from the "hosts" fixture and checks what comes back. Play
 * runs newline-separated commands and gives a Value, while FailureOf gives the text of the
 * refusal. Between commands the tests read or change the engine directly through Time, Random,
 * Screen, Device, Log and World, so both sides work on the same running game.
 */
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_cover.h"
#include "engine/types/type_table.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace wenla {
namespace {

using testing::HasSubstr;

class DriverTest : public GameTest {
protected:
    DriverTest() : GameTest("--fixture hosts") {}
};

TEST_F(DriverTest, RefusesWhatAPlayerCouldNotDoAndSaysWhy) {
    // Each row pairs commands with a fragment of the expected message. Only the fragment is
    // compared, so a row pins down the hint that helps the player, not the whole wording.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Buried", "/Interface/Buried is covered by /Interface/Lid"},
        {"tap Stray", "off screen"},
        {"tap 1.2,0.5", "off screen"},
        {"tap Light", "/Interface/Lamp/Light is inactive"},
        {"tap Swich", "did you mean 'Switch'"},
        {"tap Lamp/Switch", "there is /Interface/Switch"},
        {"tap /Switch", "there is /Interface/Switch"},
        {"tap Twin", "/Interface/Twins/Twin[1], /Interface/Twins/Twin[2]"},
        {"tap @Buton", "did you mean 'Button'"},
        {"tap @SceneObject.Explode", "it has: SetActive"},
        {"move Lamp", "not held"},
        {"field Lamp Slider.value", "it has: UiRect, UiImage"},
        {"expect not field Dimmer Slider.volume 1", "describes no field 'volume'"},
        {"expect field Dimmer Slider.value 1", "Slider.value is 0"},
        {"expect setting Coins 0", "Coins is null"},
        {"expect not visible Lamp", "Lamp is visible"},
        {"until scene Cellar within 0.5", "after 0.5 s, the scene is 'Switchboard'"},
        {"load Celar", "did you mean 'Cellar'"},
        {"wait soon", "usage: wait SECONDS"},
        {"tap Lamp Switch", "one word too many"},
        {"tap 'Lamp", "never closed"},
        {"tapp Lamp", "did you mean 'tap'"},
        {"device memory=lots", "whole number"},
        {"pause\ntap Switch", "paused"},
    };
    for (const auto& [commands, reason] : cases) {
        EXPECT_THAT(FailureOf(commands), HasSubstr(reason));
    }
}

TEST_F(DriverTest, EveryPathOfTheTreeNamesItsObject) {
    const Value tree = Play("tree");
    for (const Value& object : tree.Items()) {
        // A path taken from the listing must lead back to an equal object. This also covers
        // namesakes, whose paths carry an index counted from 1, as in Twin[2].
        EXPECT_EQ(Play("tree " + object.At("path").AsText()).Items().front(), object);
    }
    EXPECT_EQ(Play("tree Twin[2]").Items().front().At("rect").ToJson(),
              R"({"x":0.796,"y":0.63,"width":0.093,"height":0.052})");
}

TEST_F(DriverTest, SettingsKeepTheirKindAndNeedNoLaunch) {
    Play("setting a -5 \n setting b 5.0 \n setting c 5x \n setting d '{\"x\": 1}'");
    // The text decides the kind: -5 stays whole, 5.0 keeps its fraction, 5x is not wholly a number
    // and becomes text, and quoted JSON stays text.
    EXPECT_EQ(Play("settings").ToJson(), R"({"a":-5,"b":5.0,"c":"5x","d":"{\"x\": 1}"})");
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(DriverTest, ALogLineMatchesOnceAndAnErrorFailsUnlessAllowed) {
    Log::Info("door opened");
    // The first command uses the line up, so the second no longer finds it. Reading with "log"
    // keeps its own place: it still returns the line once, then nothing.
    Play("expect log door opened \n expect not log door");
    EXPECT_EQ(Play("log").ToJson(), R"(["door opened"])");
    EXPECT_EQ(Play("log").ToJson(), "[]");

    Log::Error("the roof fell in");
    // The wait itself is fine; the error logged before it makes it fail.
    EXPECT_THAT(FailureOf("wait 1"), HasSubstr("the roof fell in"));
    Play("allow roof");
    Log::Error("the roof fell in");
    Play("wait 1");
}

TEST_F(DriverTest, ClocksAndSeedAreItsOwn) {
    Play("wait 2");
    const int draw = Random::Int(0, 1'000'000);
    EXPECT_EQ(Time::WallClock().ToText(), "2026-06-01T10:00:02");

    // The paused minute moves the wall clock from 23:59:59 to 00:00:59, and the last second makes
    // it 00:01:00. Game time counts only 2 + 1 = 3 seconds.
    Play("clock 2027-01-31T23:59:59 \n pause \n wait 60 \n resume \n wait 1");
    EXPECT_EQ(Time::WallClock().ToText(), "2027-02-01T00:01:00");
    EXPECT_NEAR(Time::Now(), 3, 1e-3);

    Relaunch();
    Play("wait 2");
    EXPECT_EQ(Time::WallClock().ToText(), "2027-02-01T00:01:02");
    // The wall clock runs on over a relaunch, but the random sequence starts again. Both draws
    // follow the same two-second wait, so they must agree.
    EXPECT_EQ(Random::Int(0, 1'000'000), draw);
}

TEST_F(DriverTest, TheDeviceReportsWhatItIsToldAndRecordsWhatItIsAsked) {
    Play("options --size 1000x2000 --device safe-area=0,90,0,40 --device consent=required --device "
         "online=false");
    Play("wait 0");
    // On a height of 2000, the inset of 90 puts the top at 1910 and the inset of 40 puts the
    // bottom at 40.
    EXPECT_EQ(Screen::SafeArea(), (Rect{{0, 40}, {1000, 1910}}));
    EXPECT_EQ(Device::Facts().Other("consent"), "required");
    EXPECT_FALSE(Device::IsOnline());

    Device::OpenLink("https://example.org/more");
    Device::SetOrientation(Orientation::LandscapeLeft);
    Play("expect device links.0 https://example.org/more \n expect device orientation LandscapeLeft");
}

// Loads the scene after one second but covers for two, so for a second the new scene is there and
// still hidden.
class SlowCover final : public Component, public SceneCover {
public:
    void LoadBehindCover(const std::string& address) override {
        covering_ = true;
        // The address is captured by value because the call runs after the caller's string may be
        // gone.
        CallAfter(1, [address] { World::LoadScene(address); });
        CallAfter(2, [this] { covering_ = false; });
    }
    bool IsCovering() const override { return covering_; }

private:
    bool covering_ = false;
};

TEST_F(DriverTest, AScenesConditionAndLoadWaitForTheGamesCover) {
    Play("wait 0");
    SlowCover& cover = World::Create("Cover").Add<SlowCover>();
    // The cover has to outlive the scene it replaces, since its second call comes after the load.
    cover.Owner().KeepAcrossScenes();

    Play("load Cellar \n expect scene Cellar");
    // Two seconds, not one: the load counts as done when the cover lifts.
    EXPECT_NEAR(Time::Now(), 2, 0.1);

    cover.LoadBehindCover("Switchboard");
    EXPECT_NEAR(Play("until scene Switchboard").AsFloat(), 2, 0.1);
}

} // namespace
} // namespace wenla
