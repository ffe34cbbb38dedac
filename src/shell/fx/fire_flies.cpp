/*
 * Gives each sprite an endless sequence of a rest, a fade to full and a fade back to the dim
 * level. The random lengths are drawn once, as the sequence is built, so a sprite repeats its own
 * rhythm.
 */
#include "shell/fx/fire_flies.h"

#include "engine/core/random.h"
#include "engine/render/tinted.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"

namespace wenla {

namespace {

constexpr float kDimAlpha = 0.6f;

float FadeSeconds() {
    return Random::Float(0.4f, 0.8f);
}

float RestSeconds() {
    return Random::Float(0.1f, 0.4f);
}

} // namespace

void FireFlies::Describe(TypeTable<FireFlies>& type) {
    type.Required("sprites", &FireFlies::sprites);
}

void FireFlies::OnStart() {
    for (const Ref<Tinted>& sprite : sprites) {
        // Starts at the level where the sequence ends, so the loop has no jump.
        sprite->SetAlpha(kDimAlpha);
        const float fadeIn = FadeSeconds();
        const float fadeOut = FadeSeconds();
        tweens.push_back(Tweens::Sequence()
                             .ThenWait(RestSeconds())
                             .Then(Tweens::Fade(*sprite, 1, fadeIn))
                             .Then(Tweens::Fade(*sprite, kDimAlpha, fadeOut))
                             .Loop()
                             .LinkTo(Owner()));
    }
}

} // namespace wenla
