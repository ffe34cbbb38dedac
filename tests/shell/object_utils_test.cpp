/*
 * Runs small shell helpers against scenes built by hand: a search by interface, the bounds of an
 * object tree, scroll positions, and a mover that leads an object round a figure. Each test sets
 * up its objects, calls the helper or lets frames run, and compares the result with figures that
 * follow from the set-up.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "shell/content/legacy/pack_selection.h"
#include "shell/fx/lissaju_mover.h"
#include "shell/fx/pulse_by_sin.h"
#include "shell/shell_test.h"
#include "shell/util/copy_transform.h"
#include "shell/util/engine_3d_utils.h"
#include "shell/util/scroll_rect_extensions.h"

namespace wenla {

namespace {

using ObjectUtilsTest = ShellTest;

TEST_F(ObjectUtilsTest, AnInterfaceIsFoundOnceForEachScriptOfItsObjectAndNeverForTheEnginesComponents) {
    SceneObject& button = World::Create("Button");
    button.Add<SpriteRenderer>();
    button.Add<CopyTransform>();
    const Ref<PackSelectionItem> item = button.Add<PackSelectionItem>();
    button.Add<PulseBySin>();
    World::Create("Plain").Add<SpriteRenderer>();

    const std::vector<Ref<IPackInfoConfirmable>> found =
        Engine3dUtils::FindObjectsOfInterface<IPackInfoConfirmable>();
    // Three scripts sit on Button, CopyTransform, PackSelectionItem and PulseBySin, and each one
    // yields a reference to the same item. SpriteRenderer is the engine's and adds none, on Button
    // or on Plain.
    ASSERT_EQ(found.size(), 3);
    for (const Ref<IPackInfoConfirmable>& each : found) {
        EXPECT_EQ(each.GetObject(), item.GetObject());
    }
}

TEST_F(ObjectUtilsTest, TheBoundsTakeInLinesAndParticleEffectsBesideSprites) {
    SceneObject& root = World::Create("Root");
    SceneObject& wire = World::Create("Wire", root);
    wire.SetPosition({5, 0});
    const Ref<LineRenderer> line = wire.Add<LineRenderer>();
    line->points = {{0, 0}, {2, 0}};
    line->width = 0.2f;
    // One that has not played yet still stands where it is.
    SceneObject& sparks = World::Create("Sparks", World::Create("Holder", root));
    sparks.SetPosition({0, -3});
    sparks.Add<ParticleEffect>().playOnEnable = false;

    // The right edge is 5 + 2 + half the width of 0.2, so 7.1, and the top is that half width,
    // 0.1. Sparks gives the bottom at -3, and as it hangs under Holder, a search of direct
    // children alone would miss it.
    const Rect bounds = Engine3dUtils::GetBoundsOfObjectWithItsChildren(root);
    EXPECT_NEAR(bounds.min.x, 0, 1e-4);
    EXPECT_NEAR(bounds.min.y, -3, 1e-4);
    EXPECT_NEAR(bounds.max.x, 7.1, 1e-4);
    EXPECT_NEAR(bounds.max.y, 0.1, 1e-4);
}

// Content no larger than its view has nowhere to scroll to: it stands at its top and left end, where a share
// of no travel at all would be no number.
TEST_F(ObjectUtilsTest, ContentThatFitsItsViewStandsAtItsTopAndLeftEnd) {
    LoadObjects(R"(
- name: Interface
  layer: UI
  Canvas: {}
  children:
    - name: Scroller
      UiRect: {size: [200, 300]}
      UiClip: {}
      ScrollView: {content: ./List, vertical: true, horizontal: true}
      children:
        - {name: List, UiRect: {anchor: top-left, size: [200, 300]}, children: [{name: Row, at: [150, -250]}]})");
    Step();
    const ScrollView& scroll = On<ScrollView>("Scroller");
    const Vec2 row = Named("Row").Position();
    // Vertically the top is 1 and horizontally the left end is 0, so adding 1 to the horizontal
    // share lets one check serve both.
    for (const float position : {ScrollRectExtensions::GetVerticalNormalizedPosition(scroll, row),
                                 ScrollRectExtensions::GetHorizontalNormalizedPosition(scroll, row) + 1}) {
        EXPECT_EQ(position, 1);
    }
    // A list 1300 high in a view of 300 has 1000 to travel, so the row now lies short of the top.
    On<UiRect>("List").SetSize({200, 1300});
    Step();
    EXPECT_LT(ScrollRectExtensions::GetVerticalNormalizedPosition(scroll, Named("Row").Position()), 1);
}

// A figure of no time would send her to no place at all: she waits where she is until it has a length.
TEST_F(ObjectUtilsTest, AFigureOfNoTimeWaitsAndOneThatGetsALengthRunsRound) {
    SceneObject& mover = World::Create("Mover");
    SceneObject& wings = World::Create("Wings", mover);
    wings.SetLocalPosition({0.3f, 0.2f});
    LissajuMover& figure = mover.Add<LissajuMover>();
    figure.movingObject = wings;
    figure.Ax = 1;
    figure.By = 1;
    figure.loopingTime = 0;
    figure.RunAnimation(1);
    RunFor(0.5f);
    EXPECT_EQ(wings.LocalPosition(), (Vec2{0.3f, 0.2f}));
    // RunAnimation is not called again: the waiting figure must pick up its new length by itself.
    figure.loopingTime = 1;
    RunFor(0.25f);
    EXPECT_TRUE(std::isfinite(wings.LocalPosition().x) && std::isfinite(wings.LocalPosition().y));
    // The distance is checked and not the point, so the phase is free. Wings left at its start
    // would be about 0.36 away, and fail.
    EXPECT_NEAR(wings.LocalPosition().Length(), 1, 0.01f);
}

} // namespace

} // namespace wenla
