/*
 * Handles the drag of a pipette that first slides straight up in its bottle and then follows the
 * pointer freely. Init records the starting place and the height to clear, and OnDrag measures
 * against both, so Init must come first. Passing that height switches to carrying, through
 * PullOut.
 */
#include "minigames/tasks/optics/pipette.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

namespace {

constexpr float kShareInBottle = 2.f / 3;
constexpr float kCarryTilt = -45;
/// Over its bottle.
constexpr int kPulledOrder = 5;

} // namespace

void Pipette::Describe(TypeTable<Pipette>& type) {
    type.Base<DedicatedControlledItem>()
        .Required("pipette", &Pipette::pipette)
        .State("pipettePulled", &Pipette::pipettePulled);
}

void Pipette::Validate(ContentCheck& check) const {
    check.Expect(static_cast<bool>(pipette->Get<SpriteRenderer>()), "pipette needs a sprite");
}

void Pipette::Init(const PointerEvent&) {
    startingPosition = pipette->Position();
    // A height of 3 at a scale of 0.5 makes it 2/3 * 3 * 0.5 = 1 unit.
    shift_ = kShareInBottle * pipette->Get<SpriteRenderer>()->Bounds().Height() * pipette->LocalScale().y;
}

void Pipette::OnDrag(const PointerEvent& event) {
    const Vec2 pointer = MiniGamesWithTable::inst()->ScreenToWorld(event.position);
    const float raised = pointer.y - startingPosition.y;
    if (pipettePulled) {
        MoveTo(pointer);
    } else if (raised > shift_) {
        PullOut();
    } else if (raised > 0) {
        // Until it is out it keeps its x and moves only in height. A pointer at or below the start
        // moves nothing, so it cannot be pushed down through the bottle.
        MoveTo({CurrentPosition().x, pointer.y});
    }
}

void Pipette::PullOut() {
    pipettePulled = true;
    Log::Info("Pipette pipettePulled");
    pipette->SetRotation(pipette->Rotation() + kCarryTilt);
    // Uses the sorting group it has, or adds one.
    const Ref<SortingGroup> group = pipette->Get<SortingGroup>();
    (group ? *group : pipette->Add<SortingGroup>()).order = kPulledOrder;
}

} // namespace wenla
