/*
 * Fades a row of sprites one by one while the tool touches the area. CutBrows takes the callback
 * and starts the Cutting routine, which lowers an alpha by contact time and moves step on to the
 * next sprite. After the last one it calls EndCutBrows, whose end flag closes the task for good.
 */
#include "minigames/tasks/points/brow_cut.h"

#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/tasks/task_rules.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

constexpr float kGoneAlpha = 0.01f;

} // namespace

void BrowCut::Describe(TypeTable<BrowCut>& type) {
    type.Base<Cure>()
        .Required("badBrows", &BrowCut::badBrows)
        .Field("secCutOnePart", &BrowCut::secCutOnePart)
        .Field("particle", &BrowCut::particle)
        .Field("cutSound", &BrowCut::cutSound)
        .State("end", &BrowCut::end)
        .State("step", &BrowCut::step)
        .Operation("EndCutBrows", &BrowCut::EndCutBrows);
}

void BrowCut::Validate(ContentCheck& check) const {
    ExpectArea(*this, check);
    check.Expect(secCutOnePart > 0, "secCutOnePart must be above 0");
    PointCure::Validate(check);
}

void BrowCut::DoCure(Callback<> onResult) {
    Owner().SetActive(true);
    CutBrows(std::move(onResult));
}

void BrowCut::CutBrows(Callback<> onResult) {
    if (end) {
        return;
    }
    ReplaceEndCallback(std::move(onResult));
    // Must be set before the routine starts, as its loop runs while this is true.
    active = true;
    if (particle) {
        particle->SetActive(true);
    }
    // A repeated call keeps the running routine. A second one would advance step as well and skip
    // sprites.
    if (!cutting_.IsRunning()) {
        cutting_ = MiniGamesWithTable::corRunner().StartRoutine(Cutting());
    }
}

Routine BrowCut::Cutting() {
    if (particle) {
        particle->SetActive(true);
        if (const Ref<ParticleEffect> effect = particle->FindBelow<ParticleEffect>()) {
            effect->SetColor(Color::White());
        }
    }
    for (float alpha = 1; active && !end; co_await NextFrame()) {
        const bool inContact = IsActionPointerUnderMe();
        ShowClippings(inContact);
        if (!inContact) {
            // The loop's co_await still runs, and alpha keeps its value, so a broken contact
            // resumes where it stopped.
            continue;
        }
        Sfx::Play(cutSound, /*dontRestart=*/true);
        mGWT().PlayGionsAnimation();
        // With secCutOnePart 3, 0.3 s of contact takes off 0.1, and the sprite counts as gone
        // after 2.97 s, when 0.01 is left.
        alpha -= Time::Delta() / secCutOnePart;
        badBrows.at(step)->SetColor(Color::White().WithAlpha(Max(alpha, 0.f)));
        if (alpha <= kGoneAlpha) {
            alpha = 1;
            // EndCutBrows sets end, which stops the loop before badBrows.at(step) could reach past
            // the list.
            if (++step == Count(badBrows)) {
                EndCutBrows();
            }
        }
    }
}

void BrowCut::ShowClippings(bool flying) const {
    if (const Ref<ParticleEffect> effect = particle ? particle->FindBelow<ParticleEffect>() : nullptr) {
        flying ? effect->Play() : effect->Stop();
    }
}

// Content can call this before the sprites have faded, so it hides them all itself. The exchange
// lets the end be reported once.
void BrowCut::EndCutBrows() {
    if (std::exchange(end, true)) {
        return;
    }
    for (const Ref<SpriteRenderer>& hairs : badBrows) {
        hairs->Owner().SetActive(false);
    }
    if (particle) {
        particle->SetActive(false);
    }
    Cure::EndCure();
    PlayDoneEffects();
}

} // namespace wenla
