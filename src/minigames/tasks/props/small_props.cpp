/*
 * Small handlers that each pass one request on to an animator, a task, a particle effect or a list
 * of objects. Apart from the bomb's started flag, none of them remembers having run.
 */
#include "minigames/tasks/props/small_props.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_effect.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_cure.h"

namespace wenla {

void WireDrag::Describe(TypeTable<WireDrag>& type) {
    type.Required("myAnim", &WireDrag::myAnim).Required("myTask", &WireDrag::myTask);
}

// There is no guard against repeats: each further drag event sets the trigger and ends the task
// again.
void WireDrag::OnDrag(const PointerEvent&) {
    myAnim->SetTrigger("use");
    if (myTask) {
        myTask->EndTask();
    }
}

void BombAnimationHandler::Describe(TypeTable<BombAnimationHandler>& type) {
    type.Required("bubbles", &BombAnimationHandler::bubbles)
        .State("started", &BombAnimationHandler::started)
        .Operation("StartBubbles", &BombAnimationHandler::StartBubbles);
}

void BombAnimationHandler::StartBubbles() {
    started = true;
    bubbles->Play();
    // Set after Play, so the first fizz builds up from nothing, while later ones from OnEnabled
    // start as if they had long been running.
    bubbles->prewarm = true;
}

void BombAnimationHandler::OnEnabled() {
    // Before StartBubbles has been called, showing the object plays nothing.
    if (started) {
        bubbles->Play();
    }
}

void ParticleAnimationHelper::Describe(TypeTable<ParticleAnimationHelper>& type) {
    type.Required("particles", &ParticleAnimationHelper::particles)
        .Operation("PlayParticles", &ParticleAnimationHelper::PlayParticles);
}

void ParticleAnimationHelper::PlayParticles() {
    particles->Play();
}

void StoneAnimationHelper::Describe(TypeTable<StoneAnimationHelper>& type) {
    type.Required("sceneObjectToActivate", &StoneAnimationHelper::sceneObjectToActivate)
        .Operation("ActivateObjects", &StoneAnimationHelper::ActivateObjects);
}

// Only switches on; objects that are already active stay so.
void StoneAnimationHelper::ActivateObjects() {
    for (const Ref<SceneObject>& object : sceneObjectToActivate) {
        object->SetActive(true);
    }
}

} // namespace wenla
