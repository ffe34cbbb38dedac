/*
 * Runs the boot's logo: builds the brush's path, decides whether the device can afford the
 * animation, and offers the steps that the animator triggers. Waking turns the authored points
 * into child objects, and starting then collects those children as waypoints, so the two must stay
 * in that order. StartDrawing hands the waypoints to the drawing tool, whose finish sets the
 * animator's trigger for the brush to leave.
 */
#include "shell/boot/logo_animation.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "minigames/tasks/masks/erasing_mask.h"
#include "shell/boot/drawing_tool.h"
#include "shell/boot/scene_loader.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

constexpr int kLeastMemoryToAnimateMiB = 2800;

} // namespace

void LogoAnimation::Describe(TypeTable<LogoAnimation>& type) {
    type.Required("Mask", &LogoAnimation::Mask)
        .Required("pathParent", &LogoAnimation::pathParent)
        .Field("path", &LogoAnimation::path)
        .Required("tool", &LogoAnimation::tool)
        .Required("animator", &LogoAnimation::animator)
        .Required("fireflies", &LogoAnimation::fireflies)
        .Required("sceneLoader", &LogoAnimation::sceneLoader)
        .Field("animationSource", &LogoAnimation::animationSource)
        .Operation("StartSound", &LogoAnimation::StartSound)
        .Operation("PlayParticles", &LogoAnimation::PlayParticles)
        .Operation("StartDrawing", &LogoAnimation::StartDrawing)
        .Operation("AnimationIsEnd", &LogoAnimation::AnimationIsEnd);
}

void LogoAnimation::OnWake() {
    for (const Vec2 point : path) {
        World::Create("WayPoint", pathParent).SetLocalPosition(point);
    }
}

void LogoAnimation::OnStart() {
    const int memory = Device::Facts().memoryMiB;
    Log::Info("Ram: {0}", memory);
    // A device that reports exactly 2800 MiB still animates; one with 2048 does not.
    if (memory >= kLeastMemoryToAnimateMiB) {
        const std::vector<Ref<SceneObject>> children = pathParent->Children();
        waypoints.insert(waypoints.end(), children.begin(), children.end());
    } else {
        // With the animator off, its events no longer reach the operations below, so the scene
        // loader is told here instead of in AnimationIsEnd.
        animator->SetEnabled(false);
        sceneLoader->AllowSceneActivate();
    }
}

Routine LogoAnimation::StartSound() {
    if (!animationSource) {
        co_return;
    }
    // The logo can start before the controllers are made, so this waits without blocking the boot.
    co_await Until([] { return static_cast<bool>(SoundManager::Instance); });
    animationSource->group = SoundGroup::Music;
    Sfx::PlayClone(animationSource);
}

void LogoAnimation::PlayParticles() {
    fireflies->Play();
}

// Must come after OnStart, which fills the waypoints. The mask is reset first, so that the strokes
// have something to wipe away. The callback runs after the tool has revealed the whole mask.
void LogoAnimation::StartDrawing() {
    Mask->ResetTexture();
    tool->Draw(*Mask, waypoints, {*animator, [this] { animator->SetTrigger("returnBrush"); }});
}

void LogoAnimation::AnimationIsEnd() {
    sceneLoader->AllowSceneActivate();
}

} // namespace wenla
