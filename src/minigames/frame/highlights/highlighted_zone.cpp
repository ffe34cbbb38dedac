/*
 * Turns a place's outline on and off, with the active flag making repeated calls in the same
 * direction do nothing. The outline is either a preset object that fades, or a copy made at
 * switching on and destroyed at switching off. With hideOverlapOnGameItemTake, the table's drag
 * events hide and show it in between. HighlightedCure adds a second way in, by its cure's stage,
 * and goes off at the cure's result.
 */
#include "minigames/frame/highlights/highlighted_zone.h"

#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/highlights/high_light_controller.h"
#include "minigames/frame/highlights/moving_line_offset.h"
#include "minigames/frame/table/mini_games_with_table.h"

#include <algorithm>

namespace wenla {

void HighlightedZone::Describe(TypeTable<HighlightedZone>& type) {
    using Self = HighlightedZone;
    type.Field("sequences", &Self::sequences)
        .Field("overlapType", &Self::overlapType)
        .Field("overlap", &Self::overlap)
        .Field("overlapTemplate", &Self::overlapTemplate)
        .Field("overlapTransform", &Self::overlapTransform)
        .Field("hideOverlapOnGameItemTake", &Self::hideOverlapOnGameItemTake)
        .State("active", &Self::active)
        .Operation("ActivateHighlight", &Self::ActivateHighlight)
        .Operation("DeactivateHighlight", &Self::DeactivateHighlight)
        .Operation("ShowOverlap", &Self::ShowOverlap)
        .Operation("HideOverlap", &Self::HideOverlap);
}

void HighlightedZone::Validate(ContentCheck& check) const {
    const Ref<SceneObject>& outline = overlapType == OverlapType::Preset ? overlap : overlapTemplate;
    check.Expect(outline && outline->Get<MovingLineOffset>(),
                 "a highlight needs an outline with a MovingLineOffset");
}

bool HighlightedZone::IsAvailable() const {
    return !active && std::any_of(sequences.begin(), sequences.end(),
                                  [](const SequenceDropList& sequence) { return sequence.IsCurrent(); });
}

void HighlightedZone::ActivateHighlight() {
    // Without this early return a second call would subscribe to the drag events again and, for a
    // template, overwrite overlap with a new copy and lose hold of the first.
    if (std::exchange(active, true)) {
        return;
    }
    if (hideOverlapOnGameItemTake) {
        MiniGamesWithTable::inst()->onEndDragEvent.Add(*this, &HighlightedZone::ShowOverlap);
        MiniGamesWithTable::inst()->onBeginDragEvent.Add(*this, &HighlightedZone::HideOverlap);
    }
    if (overlapType == OverlapType::Template) {
        // The fallback is stored, so later activations reuse it.
        if (!overlapTransform && HighLightController::Instance) {
            overlapTransform = HighLightController::Instance->defaultHighlightSpace;
        }
        overlap = World::Instantiate(*overlapTemplate, Owner());
        overlap->SetParent(overlapTransform);
    }
    if (overlap) {
        overlap->Get<MovingLineOffset>()->SmoothActivate();
    }
}

void HighlightedZone::DeactivateHighlight() {
    if (!std::exchange(active, false)) {
        return;
    }
    MiniGamesWithTable::inst()->onEndDragEvent.Remove(*this);
    MiniGamesWithTable::inst()->onBeginDragEvent.Remove(*this);
    // A template's copy goes at once, with no fade, since the next activation makes another; a
    // preset must survive to be shown again.
    if (overlap && overlapType == OverlapType::Template) {
        overlap->Destroy();
    } else if (overlap) {
        overlap->Get<MovingLineOffset>()->SmoothHide();
    }
}

// Changes only whether the outline's object is on. The zone stays active and subscribed, so the
// end of a drag can bring the outline back.
void HighlightedZone::SetOverlapShown(bool shown) const {
    if (overlap) {
        overlap->SetActive(shown);
    }
}

void HighlightedCure::Describe(TypeTable<HighlightedCure>& type) {
    type.Base<HighlightedZone>()
        .Field("myCure", &HighlightedCure::myCure)
        .Operation("CheckCure", &HighlightedCure::CheckCure);
}

void HighlightedCure::OnLoaded() {
    if (!myCure) {
        myCure = Get<Cure>();
    }
}

void HighlightedCure::Validate(ContentCheck& check) const {
    HighlightedZone::Validate(check);
    check.Expect(static_cast<bool>(myCure), "HighlightedCure needs myCure, or a task beside it");
}

void HighlightedCure::OnWake() {
    // Needs myCure already filled in; OnLoaded takes it from this object when the scene names
    // none.
    myCure->OnCureResult.Add(*this, &HighlightedZone::DeactivateHighlight);
}

void HighlightedCure::CheckCure() {
    if (myCure->IsOfCurrentStage()) {
        ActivateHighlight();
    }
}

} // namespace wenla
