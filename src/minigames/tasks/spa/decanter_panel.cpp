/*
 * Drives the decanter's animator and its two particle effects through operations that content can
 * bind. No method here calls another and the class keeps no progress of its own, so the order of
 * the steps is up to whoever calls them.
 */
#include "minigames/tasks/spa/decanter_panel.h"

#include "engine/animation/animator.h"
#include "engine/core/text_tools.h"
#include "engine/render/particle_effect.h"
#include "engine/types/type_table.h"

namespace wenla {

namespace {

constexpr const char* kPourWater = "PourWater";
constexpr const char* kClose = "Close";

} // namespace

void DecanterPanel::Describe(TypeTable<DecanterPanel>& type) {
    using Self = DecanterPanel;
    type.Required("decanterAnimator", &Self::decanterAnimator)
        .Required("smokeParticles", &Self::smokeParticles)
        .Required("backgroundParticles", &Self::backgroundParticles)
        .Operation("RunSmokeParticles", &Self::RunSmokeParticles)
        .Operation("RunBackGroundParticles", &Self::RunBackGroundParticles)
        .Operation("Close", &Self::Close)
        .Operation("DropWater", &Self::DropWater);
}

// Checks the same constants that `DropWater` and `Close` use, so a parameter or state renamed in
// the animator shows up here.
void DecanterPanel::Validate(ContentCheck& check) const {
    decanterAnimator->ExpectParameters(check, {kPourWater});
    decanterAnimator->ExpectStates(check, {kClose});
}

void DecanterPanel::RunSmokeParticles() {
    smokeParticles->Play();
}

void DecanterPanel::RunBackGroundParticles() {
    backgroundParticles->Play();
}

// Stops only the smoke; the background particles are left as they are.
void DecanterPanel::Close() {
    smokeParticles->Stop();
    decanterAnimator->Play(kClose);
}

// The text is trimmed and lowered first, so " True " pours, while "1" or an empty text sets the
// parameter to false.
void DecanterPanel::DropWater(const std::string& pouring) {
    decanterAnimator->SetBool(kPourWater, ToLower(Trim(pouring)) == "true");
}

} // namespace wenla
