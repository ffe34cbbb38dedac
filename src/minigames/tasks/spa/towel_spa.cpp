/*
 * Reacts to the two events of `FlowerFly`: when all flowers have landed it crossfades the two
 * pictures of the bowl, and when the towel is ready it switches `gions` on. It only listens, and
 * the order of the two steps comes from `FlowerFly`.
 */
#include "minigames/tasks/spa/towel_spa.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "minigames/tasks/spa/flower_fly.h"

namespace wenla {

namespace {

constexpr float kFadeSeconds = 1;

} // namespace

void TowelSpa::Describe(TypeTable<TowelSpa>& type) {
    type.Required("flowerFly", &TowelSpa::flowerFly)
        .Required("firstSots", &TowelSpa::firstSots)
        .Required("secondSost", &TowelSpa::secondSost)
        .Required("gions", &TowelSpa::gions);
}

void TowelSpa::OnStart() {
    secondSost->Owner().SetActive(false);
    flowerFly->onAllJumpEnd.Add(*this, &TowelSpa::ReadyTO);
    flowerFly->onSteamTowelReady.Add(*this, &TowelSpa::ReadyToCure);
}

void TowelSpa::ReadyTO() {
    flowerFly->HideFlowers();
    // The old picture is switched off only once it has faded out, so both are visible during the
    // crossfade.
    Tweens::Fade(*firstSots, 0, kFadeSeconds).OnComplete(*this, [this] {
        firstSots->Owner().SetActive(false);
    });
    // Has to be switched on again here, because `OnStart` hid it.
    secondSost->Owner().SetActive(true);
    Tweens::Fade(*secondSost, 1, kFadeSeconds);
}

} // namespace wenla
