/*
 * Steps through a list of looks, hiding the one on show and bringing up its successor.
 * `numberHair` is the shared cursor: `NextHairOn` moves it only when it hides a look, so it comes
 * to rest at the size of the list. From there a further call hides nothing and just logs.
 */
#include "minigames/tasks/controllers/barber_shop_hairs.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

void Hair::Describe(TypeTable<Hair>& type) {
    type.Required("hair", &Hair::hair).Required("anim", &Hair::anim);
}

void Hair::ShowHair() const {
    hair->SetActive(true);
    anim->SetTrigger("Show");
}

void Hair::HideHair() const {
    constexpr float kHideSeconds = 1;
    anim->SetTrigger("Hide");
    // The object stays active for the second in which "Hide" can play. The callback holds its own
    // `Ref`, so it does not depend on this `Hair`.
    MiniGamesWithTable::corRunner().CallAfter(kHideSeconds,
                                              {*hair, [object = hair] { object->SetActive(false); }});
}

void BarberShopHairs::Describe(TypeTable<BarberShopHairs>& type) {
    type.Field("hairs", &BarberShopHairs::hairs)
        .Field("numberHair", &BarberShopHairs::numberHair)
        .Operation("NextHairOn", &BarberShopHairs::NextHairOn);
}

void BarberShopHairs::NextHairOn() {
    if (HasIndex(hairs, numberHair)) {
        hairs[numberHair++].HideHair();
    }
    if (HasIndex(hairs, numberHair)) {
        hairs[numberHair].ShowHair();
    } else {
        Log::Info("Hairs End");
    }
}

const Hair* BarberShopHairs::GetNowUsedHair() {
    NextHairOn();
    return HasIndex(hairs, numberHair) ? &hairs[numberHair] : nullptr;
}

} // namespace wenla
