/*
 * Plays the particles and leaves the rest to their stop event, which shows the heart and then runs
 * the stored callback.
 */
#include "shell/fx/heart_animation.h"

#include "engine/render/particle_effect.h"
#include "engine/types/type_table.h"

namespace wenla {

void HeartAnimation::Describe(TypeTable<HeartAnimation>& type) {
    type.Required("particles", &HeartAnimation::particles)
        .Required("heart", &HeartAnimation::heart)
        .Operation("StartAnimation", [](HeartAnimation& animation) { animation.StartAnimation(); });
}

void HeartAnimation::OnWake() {
    particles->onStopped.Add(*this, &HeartAnimation::ShowHeart);
}

void HeartAnimation::StartAnimation(Callback<> onFinish) {
    // Stored before playing, so the stop finds it; a later start replaces it.
    particleStopCallBack_ = std::move(onFinish);
    particles->Play();
}

void HeartAnimation::ShowHeart() {
    heart->SetActive(true);
    particleStopCallBack_();
}

} // namespace wenla
