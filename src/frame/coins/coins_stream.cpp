/*
 * Launches the pool's coins one by one from a routine, and reports when the last has had time to
 * land. Both `Play` forms pack their arguments into a `Flight`, which `Stream` owns across its
 * waits and lends to `Launch`. Each launch resets its coin and starts the tweens, and the jump's
 * end switches the coin off, ready for the next play.
 */
#include "frame/coins/coins_stream.h"

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "frame/coins/coin.h"

namespace wenla::Zuno_common::Vexa::Mechanics::Coin {

namespace {

constexpr float kLaunchInterval = 0.1f;
// Seconds before and after the stream's time at which a coin is counted, and lands.
constexpr float kCountedEarly = 0.2f;
// With a `streamTime` of 2, a coin is counted 1.8 seconds after its launch and lands at 2.1.
constexpr float kLandsLate = 0.1f;
constexpr float kJumpHeight = 0.5f;
constexpr float kLargestScale = 0.6f;
constexpr float kWidestLean = 100;

} // namespace

void CoinsStream::Describe(TypeTable<CoinsStream>& type) {
    type.Field("coinsPool", &CoinsStream::coinsPool).Field("streamTime", &CoinsStream::streamTime);
}

void CoinsStream::OnLoaded() {
    // A pool set in the content is kept. The search has to include inactive objects, or coins that
    // are switched off would be missed.
    if (coinsPool.empty()) {
        coinsPool = Owner().FindAllBelow<Coin>(Search::IncludeInactive);
    }
}

// Not at its start, which would hide the first coin of a play that began in the frame of its activation.
void CoinsStream::OnWake() {
    for (const Ref<Coin>& coin : coinsPool) {
        coin->Owner().SetActive(false);
    }
}

// A single starting point flies without the lean, so its coins need no `coinsRender`.
void CoinsStream::Play(Vec2 from, Vec2 target, Callback<> callbackFull, Callback<> callbackEveryCoin) {
    StartRoutine(Stream({{from}, target, false, std::move(callbackFull), std::move(callbackEveryCoin)}));
}

void CoinsStream::Play(std::vector<Vec2> from, Vec2 target, Callback<> callbackFull,
                       Callback<> callbackEveryCoin) {
    StartRoutine(
        Stream({std::move(from), target, true, std::move(callbackFull), std::move(callbackEveryCoin)}));
}

Routine CoinsStream::Stream(Flight flight) {
    // With three starting points the fourth coin, index 3, begins at the first again. The check
    // for an empty list also keeps the remainder from dividing by zero. In that case nothing
    // flies, yet `onFull` is still called after the wait.
    for (int index = 0; index < CoinsCount() && !flight.from.empty(); ++index) {
        Launch(*coinsPool[index], flight.from[index % Count(flight.from)], flight);
        co_await Seconds(kLaunchInterval);
    }
    // The wait starts one launch interval after the last launch. Ten coins at a `streamTime` of 2
    // launch until 0.9 seconds, the last lands at 3.0, and this wait ends at about 3.1.
    co_await Seconds(streamTime + kLandsLate);
    co_await NextFrame();
    flight.onFull();
}

void CoinsStream::Launch(Coin& coin, Vec2 from, const Flight& flight) const {
    SceneObject& object = coin.Owner();
    object.SetPosition(from);
    // Starts at no size, before the object is shown, so that the coin grows into view.
    object.SetLocalScale({});
    object.SetActive(true);
    Tweens::Timer(coin, streamTime - kCountedEarly).OnComplete(flight.onEveryCoin);
    Tweens::Jump(object, flight.target, kJumpHeight, 1, streamTime + kLandsLate)
        .WithEase(Ease::InOutSine)
        .OnComplete(object, [&object] { object.SetActive(false); });
    // Grows for the first half and shrinks for the second, so the coin is back to no size shortly
    // before the jump ends and hides it.
    Tweens::Scale(object, kLargestScale, streamTime / 2).WithEase(Ease::Linear).Yoyo(2);
    if (flight.leans) {
        coin.YoyoIncline({Random::Float(-kWidestLean, kWidestLean), 0}, streamTime);
    }
}

} // namespace wenla::Zuno_common::Vexa::Mechanics::Coin
