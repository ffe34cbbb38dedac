/*
 * Runs one play at a time of a coin stream whose coins scatter around the start, wait, and then
 * move straight to the target. `Play` starts the `Stream` routine and keeps its handle in
 * `stream_`, which is what `IsStreaming` asks. The routine launches the pool in order, waits for
 * the last landing, and frees the handle before it reports the end. While they are active, the
 * coins flip by themselves.
 */
#include "frame/coins/general_coins_stream.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"

namespace wenla::Zuno_common::General::Mechanics::Coin {

namespace {

constexpr float kThinnestWidth = 0.25f;
constexpr float kLaunchInterval = 0.1f;
constexpr float kLandsLate = 0.1f;

} // namespace

// Another `Coin` exists in a neighbouring namespace, so this one is registered under a name of its
// own.
void Coin::Describe(TypeTable<Coin>& type) {
    type.Named("GeneralCoin")
        .Required("innerCoin", &Coin::innerCoin)
        .Field("rotationSpeed", &Coin::rotationSpeed)
        .Field("randomnessVariable", &Coin::randomnessVariable);
}

void Coin::OnWake() {
    width_ = Random::Float(-1, 1);
    rotationSpeed += Random::Float(-randomnessVariable, randomnessVariable);
}

void Coin::OnUpdate() {
    // The direction is settled before the thin part is skipped, as the skip depends on it.
    if (Abs(width_) > 1) {
        widening_ = width_ < 0;
    }
    const float direction = widening_ ? 1.f : -1.f;
    // Only a coin on its way to zero jumps. At a width of 0.2 while narrowing it goes to -0.25,
    // and the step below carries it on from there. The product is then positive, so it does not
    // jump again before it turns.
    if (width_ * direction < 0 && Abs(width_) < kThinnestWidth) {
        width_ = direction * kThinnestWidth;
    }
    width_ += direction * rotationSpeed * Time::Delta();
    innerCoin->SetLocalScale({width_, 1});
}

// Each leg takes half the time, so the lean is over after `fullTime`. Nothing fades here, so there
// is no colour to restore.
void Coin::YoyoIncline(Vec2 offset, float fullTime) const {
    Tweens::MoveLocal(*innerCoin, offset, fullTime / 2).WithEase(Ease::Linear).Yoyo(2);
}

void CoinsStream::Describe(TypeTable<CoinsStream>& type) {
    type.Named("GeneralCoinsStream")
        .Field("coinsPool", &CoinsStream::coinsPool)
        .Field("streamTime", &CoinsStream::streamTime)
        .Field("xInclinationRange", &CoinsStream::xInclinationRange)
        .Field("yInclinationRange", &CoinsStream::yInclinationRange)
        .Field("spawnRadiousVariable", &CoinsStream::spawnRadiousVariable)
        .Field("delayBeforeFly", &CoinsStream::delayBeforeFly);
}

void CoinsStream::Play(Vec2 from, Vec2 target, Callback<> callbackFull, Callback<> callbackEveryCoin,
                       std::optional<float> time) {
    // This comes before `streamTime` is replaced, so a refused play changes nothing: its `time`
    // and `callbackEveryCoin` are dropped.
    if (IsStreaming()) {
        callbackFull();
        return;
    }
    streamTime = time.value_or(streamTime);
    stream_ = StartRoutine(Stream(from, target, std::move(callbackFull), std::move(callbackEveryCoin)));
}

Routine CoinsStream::Stream(Vec2 from, Vec2 target, Callback<> onFull, Callback<> onEveryCoin) {
    // Walks over a copy, because the public pool may change during the waits, which would break
    // the loop's iterators.
    for (const Ref<Coin>& coin : std::vector(coinsPool)) {
        // Each axis is drawn separately, so the coins fill a square. With a radius of 20 and a
        // start at x = 100, they appear between 80 and 120.
        const Vec2 scatter{Random::Float(-1, 1), Random::Float(-1, 1)};
        Launch(*coin, from + scatter * spawnRadiousVariable, target, onEveryCoin);
        co_await Seconds(kLaunchInterval);
    }
    co_await Seconds(streamTime + kLandsLate);
    co_await NextFrame();
    // The callback may start the next play.
    stream_ = {};
    onFull();
}

void CoinsStream::Launch(Coin& coin, Vec2 from, Vec2 target, Callback<> onLanded) const {
    SceneObject& object = coin.Owner();
    object.SetPosition(from);
    object.SetLocalScale({});
    object.SetActive(true);
    // The delay is taken out of the moving time, so the landing does not shift: at a `streamTime`
    // of 2 and a delay of 0.5, the move lasts 1.6 seconds and still ends at 2.1. The delay has to
    // stay below `streamTime` plus `kLandsLate` for any moving time to remain.
    Tweens::Move(object, target, streamTime - delayBeforeFly + kLandsLate)
        .After(delayBeforeFly)
        .WithEase(Ease::InOutSine)
        .OnComplete(object, [&object] { object.SetActive(false); })
        .OnComplete(std::move(onLanded));
    // The scaling and the lean do not wait for `delayBeforeFly`, so the coin already grows and
    // sways while it stands at its start.
    Tweens::Scale(object, 1, streamTime / 2).WithEase(Ease::Linear).Yoyo(2);
    const Vec2 lean{Random::Float(xInclinationRange.x, xInclinationRange.y),
                    Random::Float(yInclinationRange.x, yInclinationRange.y)};
    coin.YoyoIncline(lean, streamTime);
}

} // namespace wenla::Zuno_common::General::Mechanics::Coin
