/*
 * Lets the "monkey" command play the fixture's scenes by itself for a number of seconds, then
 * judges it by its result, the log and the state of the game. The result gives the seconds played
 * and the kinds of moves made. Tests that count taps search the log for the path of each button.
 */
#include "engine/core/format.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

namespace wenla {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class MonkeyTest : public GameTest {
protected:
    MonkeyTest() : GameTest("--fixture hosts --size 270x480") {}
};

TEST_F(MonkeyTest, FindsTheWayOnAndLeavesTheScreenAsItFoundIt) {
    const Value played = Play("monkey 20");
    EXPECT_GE(played.At("seconds").AsDouble(), 20);
    EXPECT_THAT(played.At("moves").ToJson(), AllOf(HasSubstr("taps"), HasSubstr("two fingers")));
    // Only the switch lights the lamp, and nothing puts it out that a finger can reach.
    EXPECT_TRUE(Find("Lamp/Light").IsActive());
    EXPECT_EQ(Screen::Width(), 270);
}

TEST_F(MonkeyTest, ItTakesWhatAPointingHandShowsFarMoreOftenThanTheRest) {
    // Reading the log here uses up the earlier lines, so the later reading holds what came after.
    Play("load Guide\nlog");
    const Value played = Play("monkey 40");
    EXPECT_THAT(played.At("moves").ToJson(), HasSubstr("follows a hand"));
    std::map<std::string, int> taps;
    const Value log = Play("log");
    for (const Value& line : log.Items()) {
        const std::string text = line.AsText();
        for (int pad = 0; pad < 6; ++pad) {
            // The closing " at" ends the name, so a longer name with the same beginning would not
            // match.
            if (text.find(Format("tap /Interface/Pad{} at", pad)) != std::string::npos) {
                ++taps[Format("Pad{}", pad)];
            }
        }
    }
    EXPECT_GE(taps["Pad2"], 10);
    for (const auto& [pad, count] : taps) {
        if (pad != "Pad2") {
            // Pads that were never tapped have no entry in the map and are not compared.
            EXPECT_GT(taps["Pad2"], 3 * count) << pad;
        }
    }
}

TEST_F(MonkeyTest, ItTapsEachButtonOfAListAsItsOwnAndScrollsToTheOnesBelow) {
    Play("load Shelf\nlog");
    Play("monkey 90");
    // Aimed at, not only hit where the list happened to be pressed.
    std::set<std::string> aimed;
    const Value log = Play("log");
    for (const Value& line : log.Items()) {
        const std::string text = line.AsText();
        for (int box = 0; box < 8; ++box) {
            if (text.find(Format("tap /Interface/Shelf/Buttons/Box{} at", box)) != std::string::npos) {
                aimed.insert(Format("Box{}", box));
            }
        }
    }
    // Three boxes are visible at first, so five different ones require at least two that were
    // scrolled to.
    EXPECT_GE(aimed.size(), 5u);
    // Only three are seen before the shelf is scrolled.
    EXPECT_TRUE(Find("Lamps/Lamp7").IsActive());
}

TEST_F(MonkeyTest, ADeadEndFailsWithAPicture) {
    const std::pair<const char*, const char*> cases[] = {
        {"load Cellar \n monkey 40", "nothing takes a press at all"},
        {"load Window \n monkey 40", "there is only /Interface/Volume at"},
    };
    for (const auto& [commands, reason] : cases) {
        // Removes the picture of an earlier case or run, so that its existence below proves this
        // failure wrote one.
        std::filesystem::remove("monkey.failure.png");
        const std::string failure = FailureOf(commands);
        EXPECT_THAT(failure, HasSubstr("for 30 s nothing on the screen has led anywhere"));
        EXPECT_THAT(failure, HasSubstr(reason));
        EXPECT_THAT(failure, HasSubstr("its last moves: "));
        EXPECT_TRUE(std::filesystem::exists("monkey.failure.png"));
    }
}

} // namespace
} // namespace wenla
