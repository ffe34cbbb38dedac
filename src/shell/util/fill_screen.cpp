/*
 * After the other updates, scales the object evenly by the larger of the two ratios between canvas
 * and `size`.
 */
#include "shell/util/fill_screen.h"

#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/canvas.h"

namespace wenla {

void FillScreen::Describe(TypeTable<FillScreen>& type) {
    type.Field("size", &FillScreen::size);
}

void FillScreen::Validate(ContentCheck& check) const {
    // Both sides must be above 0 because OnLateUpdate divides by them.
    check.Expect(size.x > 0 && size.y > 0, "FillScreen needs the size of its picture");
}

void FillScreen::OnLateUpdate() {
    const Vec2 needed = Canvas::RootAbove(Owner())->Size() / size;
    // A 1000 by 500 picture on a 1500 by 1000 canvas needs 1.5 and 2, so both axes get 2. The
    // floor of 1 keeps a small canvas from shrinking it.
    Owner().SetLocalScale(Vec2::All(Max(1.f, Max(needed.x, needed.y))));
}

} // namespace wenla
