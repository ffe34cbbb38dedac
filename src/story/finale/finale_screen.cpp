/*
 * Holds what the finales share: an animator state that plays to its end and then calls the
 * finale's own last dialog, and a timed burst of fireworks with sound.
 */
#include "story/finale/finale_screen.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/render/particle_effect.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "shell/fx/animation_call_back_handler.h"
#include "shell/sound/sfx.h"
#include "story/engine/location.h"

namespace wenla {

namespace {

constexpr float kFireworksSeconds = 4;
constexpr const char* kFinishState = "FinishBack";

} // namespace

// Takes its references by value, so the routine still holds its own copies after the wait.
Routine Fireworks(Ref<ParticleEffect> effect, Ref<SoundEmitter> sound) {
    Sfx::Play(sound);
    effect->Play();
    co_await Seconds(kFireworksSeconds);
    effect->Stop();
}

void FinaleScreen::Describe(TypeTable<FinaleScreen>& type) {
    type.Required("backGroundAnimation", &FinaleScreen::backGroundAnimation)
        .Required("fireWorks", &FinaleScreen::fireWorks)
        .Field("fireWorksSound", &FinaleScreen::fireWorksSound)
        .Required("exitLocation", &FinaleScreen::exitLocation)
        .Operation("PlayFinishAnimation", &FinaleScreen::PlayFinishAnimation);
}

// Checks in the baker what `PlayFinishAnimation` uses without testing: the state and the callback
// handler beside the animator.
void FinaleScreen::Validate(ContentCheck& check) const {
    backGroundAnimation->ExpectStates(check, {kFinishState});
    check.Expect(!!backGroundAnimation->Get<AnimationCallBackHandler>(),
                 "its animator needs an AnimationCallBackHandler");
}

void FinaleScreen::PlayFinishAnimation() {
    // Registered before the state starts, so its event cannot come too early. `ShowLastDialog` is
    // virtual, so each finale opens its own window.
    backGroundAnimation->Get<AnimationCallBackHandler>()->SetNextActionCallBack(
        "Play", {*this, &FinaleScreen::ShowLastDialog});
    backGroundAnimation->Play(kFinishState);
}

} // namespace wenla
