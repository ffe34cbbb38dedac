#include "dressup/room/item_button.h"
#include "engine/core/geometry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "story/tutorial/tuto_part_press_button.h"
#include "story/tutorial/tutor_windows.h"
#include "support/game_test.h"

#include <cmath>

namespace wenla {

namespace {

using TutorWindowsTest = GameTest;

// The take-off lesson's ribbon grows from the window to the row of the dress; wherever the window stands, it
// must point at the row and not away from it.
TEST_F(TutorWindowsTest, TheRibbonTurnsTowardTheRowOnEitherSideOfTheWindow) {
    for (const float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side);
        // The lesson plays once for each start of its window.
        Play("load HouseYonnaGameDressUp");
        FakeUnequipPanel& lesson = The<FakeUnequipPanel>();
        const Ref<ItemButton> row = World::Find<ItemButton>(Search::IncludeInactive);
        ASSERT_TRUE(row);
        lesson.tutPB->originalButton = row->myButton;
        for (SceneObject* shown = &lesson.Owner(); shown; shown = shown->Parent()) {
            shown->SetActive(true);
        }
        SceneObject& panel = *lesson.strachedLineParent->Owner().Parent();
        const Vec2 pivot = lesson.strachedLineParent->Position();
        panel.SetPosition(panel.Position() + row->styleColors->Position() + Vec2{side * 40, 0} - pivot);
        Play("wait 3.5");
        const Vec2 toward = row->styleColors->Position() - lesson.strachedLineParent->Position();
        const float turned = lesson.strachedLineParent->Owner().Rotation() / 57.29578f;
        EXPECT_GT(Dot({std::cos(turned), std::sin(turned)}, toward), 0);
    }
}

} // namespace

} // namespace wenla
