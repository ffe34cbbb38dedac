/*
 * Adds the hair to the common course of a salon. Some stages change it on arrival, in NextStep,
 * and others a moment after their game starts, in MiniGameStart. Each change moves barberShopHairs
 * on by one, so the order of the looks depends on every stage making its call once. The face
 * follows the tool while it is dragged.
 */
#include "minigames/tasks/controllers/barber_shop.h"

#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/client/wenla_face.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/tasks/controllers/barber_shop_hairs.h"

namespace wenla {

namespace {

constexpr int kTowelStage = 2;
constexpr int kWashDyeStage = 5;
constexpr int kSprayStage = 8;
constexpr int kSparklingStage = 10;

constexpr float kTowelSeconds = 1;
constexpr float kWashDyeSeconds = 2;
constexpr float kDyeFadeSeconds = 1;

} // namespace

void BarberShop::Describe(TypeTable<BarberShop>& type) {
    type.Base<SalonController>()
        .Required("starsHair", &BarberShop::starsHair)
        .Required("paintHairs", &BarberShop::paintHairs);
}

void BarberShop::Validate(ContentCheck& check) const {
    SalonController::Validate(check);
    ExpectFace(check);
    // Checked here because the stages below use it without asking.
    check.Expect(static_cast<bool>(barberShopHairs), "this salon needs barberShopHairs");
}

void BarberShop::OnPointerDragEvent(GameItemOnScroll& tool) {
    wenlaFace->LookOnFinger(tool);
    SalonController::OnPointerDragEvent(tool);
}

void BarberShop::OnPointerUpEvent(GameItemOnScroll& tool) {
    wenlaFace->LookToDeafult();
    SalonController::OnPointerUpEvent(tool);
}

void BarberShop::NextStep() {
    SalonController::NextStep();
    // The base class has moved on by now, so this asks about the new stage.
    if (IsAtStage(kSprayStage)) {
        clearAllObjOnScene();
        barberShopHairs->NextHairOn();
    }
    // Set at every step, so the stars go out again when their stage is left.
    starsHair->SetActive(IsAtStage(kSparklingStage));
}

void BarberShop::MiniGameStart() {
    if (IsAtStage(kTowelStage)) {
        corRunner().CallAfter(kTowelSeconds, {*barberShopHairs, &BarberShopHairs::NextHairOn});
    } else if (IsAtStage(kWashDyeStage)) {
        corRunner().CallAfter(kWashDyeSeconds, {*this, &BarberShop::WashOutDye});
    }
}

void BarberShop::WashOutDye() {
    // The next hair comes on as the dye starts to go, 2 seconds into the game, so that it shows
    // from beneath.
    DestroyObject(paintHairs, kDyeFadeSeconds);
    barberShopHairs->NextHairOn();
}

} // namespace wenla
