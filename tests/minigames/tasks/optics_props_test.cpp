/*
 * Checks two props of the optics stage in small salons built from scene text: a panel that swaps
 * irises and a pipette drawn out of its bottle. The panel is driven by button clicks and judged by
 * which objects are active and how many parts the stage has counted. The pipette is handed its
 * pointer events directly, without the input queue.
 */
#include "engine/animation/animator.h"
#include "engine/render/bitmap.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "minigames/tasks/optics/lens_choose_panel.h"
#include "minigames/tasks/optics/pipette.h"
#include "minigames/tasks/task_test.h"

namespace wenla {
namespace {

using OpticsPropTest = TaskTest;

TEST_F(OpticsPropTest, ALensChosenAgainHidesTheOtherAndEachAcceptCountsAPart) {
    Open({.tasks = R"({name: Lenses, Animator: {machine: {parameters: {IsOpen: true}, states: {Idle: {}}}},
        LensChoosePanel: {defaultIrises: Mist, irises: [Blue, Green], selectButtons: [Pick0, Pick1],
            acceptButton: Tick, animator: .},
        children: [{name: Mist}, {name: Blue, active: false}, {name: Green, active: false},
            {name: Pick0, Button: {}}, {name: Pick1, Button: {}}, {name: Tick, active: false, Button: {}}]})",
          .stageParts = 3});
    const auto click = [this](std::string_view button) {
        On<Button>(button).Click();
        Step();
    };
    // One character for each object in the order Mist, Blue, Green, Tick: ".x.x" means that Blue
    // and the accept button show while Mist and Green are hidden.
    const auto shown = [] {
        std::string text;
        for (const char* name : {"Mist", "Blue", "Green", "Tick"}) {
            text += Named(name).IsActive() ? 'x' : '.';
        }
        return text;
    };

    click("Pick0");
    EXPECT_EQ(shown(), ".x.x");
    click("Pick1");
    EXPECT_EQ(shown(), "..xx");
    click("Tick");
    EXPECT_EQ(shown(), "..x.");
    EXPECT_EQ(Stage().count_Parts_Ready, 1);

    // Accepting hid Tick but left Green on, so a new choice has to swap the iris and let a second
    // part count.
    click("Pick0");
    click("Tick");
    EXPECT_EQ(shown(), ".x..");
    EXPECT_EQ(Stage().count_Parts_Ready, 2);
}

TEST_F(OpticsPropTest, APipetteRisesOnlyUpwardsUntilItIsOutAndThenGoesWhereverTheFingerDoes) {
    Open({.tasks =
              "{name: Bottle, Pipette: {pipette: Glass}, children: [{name: Glass, SpriteRenderer: {}}]}"});
    // One unit wide and three high, so it is out once raised by two.
    On<SpriteRenderer>("Glass").sprite =
        Sprite::Create(Texture::Create(Bitmap(100, 300, {255, 255, 255, 255})));
    Pipette& pipette = On<Pipette>("Bottle");
    const auto fingerAt = [](Vec2 point) { return PointerEvent{.position = OnScreen(point)}; };
    pipette.Init(fingerAt({0, 0}));

    // Inside the bottle only the height matters: a finger at (1, 1.5) gives (0, 1.5), and a later
    // height of -1 leaves that standing.
    pipette.OnDrag(fingerAt({1, 1.5f}));
    pipette.OnDrag(fingerAt({1, -1}));
    EXPECT_LT(Distance(pipette.CurrentPosition(), {0, 1.5f}), 1e-4f)
        << "partly raised, and not pushed back down";
    EXPECT_FALSE(pipette.pipettePulled);

    // 2.5 is past the two units needed, so the pipette comes loose, tilts and gets its new sorting
    // order. From then on it follows both coordinates, downwards too.
    pipette.OnDrag(fingerAt({1, 2.5f}));
    EXPECT_TRUE(pipette.pipettePulled);
    EXPECT_FLOAT_EQ(Named("Glass").Rotation(), -45);
    EXPECT_EQ(On<SortingGroup>("Glass").order, 5);
    pipette.OnDrag(fingerAt({3, -2}));
    EXPECT_LT(Distance(pipette.CurrentPosition(), {3, -2}), 1e-4f);
    EXPECT_FLOAT_EQ(Named("Glass").Rotation(), -45) << "tilted once";
}

} // namespace
} // namespace wenla
