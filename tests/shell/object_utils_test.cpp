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

} // namespace

} // namespace wenla
