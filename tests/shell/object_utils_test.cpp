#include "engine/render/line_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"
#include "shell/content/legacy/pack_selection.h"
#include "shell/fx/pulse_by_sin.h"
#include "shell/shell_test.h"
#include "shell/util/copy_transform.h"
#include "shell/util/engine_3d_utils.h"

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

    const Rect bounds = Engine3dUtils::GetBoundsOfObjectWithItsChildren(root);
    EXPECT_NEAR(bounds.min.x, 0, 1e-4);
    EXPECT_NEAR(bounds.min.y, -3, 1e-4);
    EXPECT_NEAR(bounds.max.x, 7.1, 1e-4);
    EXPECT_NEAR(bounds.max.y, 0.1, 1e-4);
}

} // namespace

} // namespace wenla
