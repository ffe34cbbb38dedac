#include "engine/core/format.h"
#include "hosts/drive/target.h"
#include "support/game_test.h"

#include <algorithm>

namespace wenla {
namespace {

// A child's fingertip covers about this much of a phone's width; a smaller button is missed or mistaken.
constexpr double kSmallestSide = 0.09;

struct Screen {
    int width;
    int height;
};

/// Each scene as it opens, and its windows that open from it, on a tall phone, a taller one and a tablet.
class TouchTargetsTest : public GameTest {
protected:
    /// "path: 0.071" for each button or toggle that a finger can press now and whose shorter side is too
    /// short. One under a window, or that lets presses through, waits until it can be pressed.
    std::vector<std::string> SmallTargets(Screen screen) {
        std::vector<std::string> small;
        const Value tree = Play("tree");
        for (const Value& object : tree.Items()) {
            const Value* rect = object.Find("rect");
            const std::vector<Value>& components = object.At("components").Items();
            const bool pressable = std::any_of(components.begin(), components.end(), [](const Value& type) {
                return type.AsText() == "Button" || type.AsText() == "Toggle";
            });
            if (!rect || !pressable || !Target(object.At("path").AsText()).CanBePressed()) {
                continue;
            }
            const double side = std::min(rect->At("width").AsDouble() * screen.width,
                                         rect->At("height").AsDouble() * screen.height) /
                                screen.width;
            if (side < kSmallestSide) {
                small.push_back(Format("{}: {:.3f}", object.At("path").AsText(), side));
            }
        }
        return small;
    }

    void ExpectLargeEnough(std::string_view where, std::string_view commands) {
        Play(Format("{}\nwait 1", commands));
        for (const Screen screen : {Screen{1080, 1920}, Screen{1080, 2400}, Screen{1536, 2048}}) {
            Play(Format("resize {}x{}\nwait 0.3", screen.width, screen.height));
            EXPECT_EQ(SmallTargets(screen), std::vector<std::string>{})
                << where << " at " << screen.width << 'x' << screen.height;
        }
    }
};

TEST_F(TouchTargetsTest, EveryButtonOfEveryScene) {
    for (const char* scene :
         {"MainMenu", "HouseYonnaGameDressUp", "RoadMap", "RewardRoom", "Cafe", "ModelShow", "SalonHomeSpa",
          "SalonSpa", "SalonEar", "SalonDentist", "SalonOptics", "SalonFeet", "SalonBeauty", "SalonEyes",
          "SalonLips", "SalonBarber", "SalonJewelry", "SalonSewing", "SalonGifts"}) {
        ExpectLargeEnough(scene, Format("load {}", scene));
    }
}

TEST_F(TouchTargetsTest, TheWindowsOfTheMenuAndHome) {
    Play("load MainMenu");
    ExpectLargeEnough("the settings", "tap @SettingsPanel.ShowWindow");
    Play("tap @SettingsPanel.OnButtonClose\nload HouseYonnaGameDressUp");
    ExpectLargeEnough("the question at home", "wait 0");
    ExpectLargeEnough("the dresses", "tap @YesNoPopUp.PressNoButton\nwait 1\ntap Buttons/Dresses");
}

// The case stands in the room, so a tablet, which sees the room smaller, shrinks its colours too.
TEST_F(TouchTargetsTest, TheColoursOfTheMakeUpCase) {
    Play(R"(load SalonBeauty
until field Salon BeautySaloon.currentSequenceID pluck
wait 1.6
down Tweezers/Item
aim @ActionPoint
rub Pluck_left until field Pluck_left BrowCut.end true within 10
move Pluck_right
rub Pluck_right until field Salon BeautySaloon.currentSequenceID cool within 20
up
wait 1.6
down Ice/Item
aim @ActionPoint
rub Cool until field Salon BeautySaloon.currentSequenceID shape within 20
up
wait 1.6
tap BrowPanel/Sheet/Buttons/Button[1]
wait 0.6
tap BrowPanel/Sheet/Ok/Tick
until field Salon BeautySaloon.currentSequenceID powder within 10
wait 1.6
down Puff/Item
aim @ActionPoint
rub Powder until field Salon BeautySaloon.currentSequenceID lid_colour within 20
up
wait 1.6
tap Next/Arrow
until visible MakeUp/Window/Eyes within 3)");
    ExpectLargeEnough("the shadows", "wait 0");
    Play(R"(tap Eyes/Row/Colour2
tap Eyes/Ok
until field Salon BeautySaloon.currentSequenceID lids within 2
wait 1
down ShadowWand/Item
aim @ActionPoint
rub Lids until field Salon BeautySaloon.currentSequenceID lip_colour within 20
up
until visible Next/Arrow within 4
tap Next/Arrow
until visible MakeUp/Window/Lips within 3)");
    // A colour chosen brings out OK.
    ExpectLargeEnough("the lipsticks", "wait 0.5\ntap Lips/Row/Colour2");
}

TEST_F(TouchTargetsTest, ThePrizeHallTurnedOnItsSide) {
    Play("load RewardRoom\nwait 1\ntap @RewardRoom.ChangeOrientation\nwait 2");
    EXPECT_EQ(SmallTargets({1920, 1080}), std::vector<std::string>{});
}

} // namespace
} // namespace wenla
