/*
 * Swaps the tooth pads at one stage, starts the forced cures after every step, and plays a finish
 * of its own. That finish is a timed chain of about two seconds, and the button back to the city
 * appears only at its end.
 */
#include "minigames/tasks/controllers/dentistry.h"

#include "engine/render/particle_effect.h"
#include "engine/types/type_table.h"
#include "minigames/frame/client/wenla_face.h"
#include "minigames/frame/tray/frame_scroll_items.h"

namespace wenla {

namespace {

constexpr int kClosedPadsStage = 8;
constexpr float kTrayLeavesSeconds = 1;
constexpr float kPauseSeconds = 0.5f;

} // namespace

void Dentistry::Describe(TypeTable<Dentistry>& type) {
    type.Base<SalonController>()
        .Required("lockPadingsClosed", &Dentistry::lockPadingsClosed)
        .Required("lockPadingsOpen", &Dentistry::lockPadingsOpen);
}

void Dentistry::NextStep() {
    SalonController::NextStep();
    // Tested after the base step, so that it sees the stage just reached. The pads are swapped
    // before any forced cure starts.
    if (IsAtStage(kClosedPadsStage)) {
        lockPadingsClosed->SetActive(true);
        lockPadingsOpen->SetActive(false);
    }
    StartForcedCures();
}

Routine Dentistry::FinishingMiniGame() {
    frameScrollItems->HideScroll();
    co_await Seconds(kTrayLeavesSeconds);
    // The particles and the face are optional; the tray and the button are not.
    if (winParticles) {
        winParticles->Play();
    }
    PlayFanfare();
    co_await Seconds(kPauseSeconds);
    if (wenlaFace) {
        wenlaFace->FinishAnimation();
    }
    co_await Seconds(kPauseSeconds);
    returnToCityButton->SetActive(true);
}

} // namespace wenla
