/*
 * Animates one coin: each frame it turns the inner child or changes its width, and on request it
 * leans that child out and back and then fades it.
 */
#include "frame/coins/coin.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla::Zuno_common::Vexa::Mechanics::Coin {

namespace {

// Shares of a flight.
constexpr float kLeanShare = 1 / 3.f;
constexpr float kFadeShare = 1 / 2.5f;

} // namespace

void Coin::Describe(TypeTable<Coin>& type) {
    type.Required("innerCoin", &Coin::innerCoin)
        .Field("coinsRender", &Coin::coinsRender)
        .Field("rotationSpeed", &Coin::rotationSpeed)
        .Field("randomnessVariable", &Coin::randomnessVariable)
        .Field("rotateZ", &Coin::rotateZ);
}

// A random width and speed keep the coins from flipping in step. With the defaults the speed ends
// up between 4.2 and 5.8.
void Coin::OnWake() {
    width_ = Random::Float(-1, 1);
    rotationSpeed += Random::Float(-randomnessVariable, randomnessVariable);
}

void Coin::OnUpdate() {
    const float step = Time::Delta() * rotationSpeed;
    if (rotateZ) {
        innerCoin->SetLocalRotation(innerCoin->LocalRotation() + step);
        return;
    }
    // Past either edge the direction turns back towards zero. A negative width is the mirrored
    // coin, so crossing zero looks like a flip.
    if (Abs(width_) > 1) {
        widening_ = width_ < 0;
    }
    width_ += widening_ ? step : -step;
    innerCoin->SetLocalScale({width_, 1});
}

void Coin::YoyoIncline(Vec2 offset, float fullTime) {
    // The last fade left the image transparent, and a coin that is used again would stay unseen
    // without this.
    coinsRender->color = Color::White();
    Tweens::MoveLocal(*innerCoin, offset, fullTime * kLeanShare)
        .WithEase(Ease::Linear)
        .Yoyo(2)
        .OnComplete(*this, [this, fullTime] { Tweens::Fade(*coinsRender, 0, fullTime * kFadeShare); });
}

} // namespace wenla::Zuno_common::Vexa::Mechanics::Coin
