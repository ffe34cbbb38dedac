/*
 * Supplies the two inputs of a mirroring decision: which point of the tool to test, and whether
 * that point lies in the area that turns it.
 */
#include "minigames/frame/tools/tool_mirroring.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/types/type_table.h"

namespace wenla {

void GameItemRotationPoint::Describe(TypeTable<GameItemRotationPoint>& type) {
    type.Required("defaultAnchor", &GameItemRotationPoint::defaultAnchor)
        .Required("rotatedAnchor", &GameItemRotationPoint::rotatedAnchor);
}

void GameItemRotationPoint::OnStart() {
    // The sign at start counts as unmirrored, whatever it is. A copy that starts at x scale -2 is
    // mirrored once its scale turns positive.
    scaleSign_ = Sign(Owner().WorldScale().x);
}

Vec2 GameItemRotationPoint::AnchorPosition() const {
    const bool isMirrored = Sign(Owner().WorldScale().x) != scaleSign_;
    Log::Info(isMirrored ? "Return ratated" : "Return default");
    return (isMirrored ? rotatedAnchor : defaultAnchor)->Position();
}

void RotationField::Describe(TypeTable<RotationField>& type) {
    type.Required("negativeField", &RotationField::negativeField);
}

bool RotationField::InNegativeField(Vec2 point) const {
    return negativeField->Contains(point);
}

} // namespace wenla
