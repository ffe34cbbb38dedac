/*
 * Turns a ring in fixed notches as a finger circles it, and fades a blur by how far the ring's
 * mark is from its target. A ring raises OnAngleChanged after each notch and onTargetMatched once
 * it is close enough; Glasses subscribes to both in OnStart and sets the blur's alpha from them.
 * The animator triggers for appearing, swapping and hiding run apart from the rings.
 */
#include "minigames/tasks/optics/glasses.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

/// What is left of the blur just before a ring is matched.
constexpr float kLeastBlur = 0.4f;
constexpr float kHalfTurn = 180;

} // namespace

void GlassRing::Describe(TypeTable<GlassRing>& type) {
    type.Required("target", &GlassRing::target)
        .Required("redMark", &GlassRing::redMark)
        .Field("threshHold", &GlassRing::threshHold)
        .Field("rotateSound", &GlassRing::rotateSound)
        .Field("onTargetMatched", &GlassRing::onTargetMatched)
        .State("canDrag", &GlassRing::canDrag);
}

void GlassRing::Validate(ContentCheck& check) const {
    // At 0 the match test, which asks for less than half a notch, could never succeed.
    check.Expect(threshHold > 0, "threshHold must be above 0");
}

// The arm from the ring's centre to the finger, in world units, so that the angle between two of
// them is a turn about the ring.
Vec2 GlassRing::ToPointer(const PointerEvent& event) const {
    return Camera::Main()->ScreenToWorld(event.position) - Position();
}

void GlassRing::OnBeginDrag(const PointerEvent& event) {
    if (canDrag) {
        startVector_ = ToPointer(event);
        Log::Info("Drag Start");
    }
}

void GlassRing::OnDrag(const PointerEvent& event) {
    const Vec2 current = ToPointer(event);
    const float sweep = SignedAngle(startVector_, current);
    // Sweep builds up from the last notch, not from the last event, so a slow finger still gets
    // there. With notches of 10, a sweep of 12 turns the ring by 10, and counting starts again
    // from where the finger is now.
    if (!canDrag || Abs(sweep) <= threshHold) {
        return;
    }
    Sfx::Play(rotateSound, /*dontRestart=*/true);
    startVector_ = current;
    Owner().SetRotation(Owner().Rotation() + (sweep > 0 ? threshHold : -threshHold));

    const float off = Abs(SignedAngle(target->Position() - Position(), redMark->Position() - Position()));
    OnAngleChanged.Raise(off);
    // With notches of 10 the mark must be less than 5 degrees off. This comes after
    // OnAngleChanged, so Reveal's alpha of 0 is set after the blur for the same notch and is not
    // overwritten by it.
    if (off < threshHold / 2) {
        canDrag = false;
        onTargetMatched.Raise();
    }
}

void Glasses::Describe(TypeTable<Glasses>& type) {
    type.Required("rings", &Glasses::rings)
        .Required("blurSprite", &Glasses::blurSprite)
        .Required("animator", &Glasses::animator)
        .State("onEyes", &Glasses::onEyes)
        .Operation("PutOnEyes", &Glasses::PutOnEyes)
        .Operation("Swap", &Glasses::Swap)
        .Operation("Deactivate", &Glasses::Deactivate);
}

void Glasses::Validate(ContentCheck& check) const {
    animator->ExpectParameters(check, {"Spawn", "Swap", "Hide"});
}

void Glasses::OnEnabled() {
    // Glasses that are already on her eyes do not play their entrance again when they are
    // re-enabled.
    if (!onEyes) {
        animator->SetTrigger("Spawn");
    }
}

void Glasses::OnStart() {
    for (const Ref<GlassRing>& ring : rings) {
        ring->OnAngleChanged.Add(*this, &Glasses::UpdateBlur);
        ring->onTargetMatched.Add(*this, &Glasses::Reveal);
    }
}

void Glasses::Swap() {
    animator->SetTrigger("Swap");
}

void Glasses::Deactivate() {
    animator->SetTrigger("Hide");
}

void Glasses::UpdateBlur(float degreesOff) {
    // 180 degrees off gives full blur, and 90 gives 0.4 + 0.6 * 0.5 = 0.7.
    blurSprite->SetAlpha(Lerp(kLeastBlur, 1.f, Clamp(degreesOff / kHalfTurn, 0.f, 1.f)));
}

void Glasses::Reveal() {
    blurSprite->SetAlpha(0);
}

} // namespace wenla
