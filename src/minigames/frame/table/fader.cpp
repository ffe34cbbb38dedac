/*
 * Fades groups of sprites by stepping their alphas once a frame, with FadeTo doing the work for
 * both public routines. FadeCor keeps the alphas of each object in savedAlphas_ from a fade-out
 * until the fade-in that restores them, while SmoothChangeToAlpha leaves that record alone.
 */
#include "minigames/frame/table/fader.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace wenla {

namespace {

using Sprites = std::vector<Ref<SpriteRenderer>>;

std::vector<float> AlphasOf(const Sprites& sprites) {
    std::vector<float> alphas;
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        // A missing sprite still gets an entry, so that the alphas stay in step with the sprites
        // by index.
        alphas.push_back(sprite ? sprite->Alpha() : 0);
    }
    return alphas;
}

Routine FadeTo(Sprites sprites, std::vector<float> targets, float seconds) {
    const std::vector<float> starts = AlphasOf(sprites);
    for (float share = 0; share < 1;) {
        co_await NextFrame();
        // With 0.5 seconds and a frame of 0.1, the share grows by 0.2. A time of zero or less
        // finishes in one frame.
        share = seconds > 0 ? share + Time::Delta() / seconds : 1;
        for (int index = 0; index < Count(sprites); ++index) {
            if (sprites[index]) {
                sprites[index]->SetAlpha(Lerp(starts[index], targets[index], share));
            }
        }
    }
}

} // namespace

Routine Fader::SmoothChangeToAlpha(Ref<SceneObject> object, float targetAlpha, float changeTime) {
    const Sprites sprites = object->FindAllBelow<SpriteRenderer>(Search::IncludeInactive);
    co_await FadeTo(sprites, std::vector(sprites.size(), targetAlpha), changeTime);
}

Routine Fader::FadeCor(Ref<SceneObject> object, float fadeTime, bool fadeOut) {
    const SpriteSettings* saved = savedAlphas_.Find(object);
    // Set only during a fade-in, which no other fade of the same object may interrupt.
    if (saved && saved->fading) {
        Log::Error("Fading interruption");
        co_return;
    }
    // Fading in without a record takes the present alphas as the goal and starts from 0.
    if (fadeOut || !saved) {
        const Sprites sprites = object->FindAllBelow<SpriteRenderer>();
        savedAlphas_[object] = {sprites, AlphasOf(sprites)};
        for (const Ref<SpriteRenderer>& sprite : fadeOut ? Sprites() : sprites) {
            sprite->SetAlpha(0);
        }
    }
    savedAlphas_[object].fading = !fadeOut;
    // A copy, because the map can change while the routine waits between frames.
    const SpriteSettings settings = savedAlphas_[object];
    if (!fadeOut) {
        co_await FadeTo(settings.srs, settings.baseAlphas, fadeTime);
        savedAlphas_.Remove(object);
        co_return;
    }
    co_await FadeTo(settings.srs, std::vector(settings.srs.size(), 0.f), fadeTime);
    if (object) {
        object->SetActive(false);
    }
}

} // namespace wenla
