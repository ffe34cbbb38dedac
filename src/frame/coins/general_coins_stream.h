/// A plainer twin of the coin stream that the game plays: its coins scatter, fly straight, and only one play
/// runs at a time. Content calls its types `GeneralCoinsStream` and `GeneralCoin`.
#pragma once

#include "engine/scene/component.h"

namespace wenla::Zuno_common::General::Mechanics::Coin {

/// It flips over without ever being seen edge-on.
class Coin final : public Component {
public:
    /// The child that is seen.
    Ref<SceneObject> innerCoin;
    float rotationSpeed = 5;
    /// How much faster or slower than that each coin may be.
    float randomnessVariable = 0.8f;

    /// Leans out by `offset` and back.
    void YoyoIncline(Vec2 offset, float fullTime) const;

    static void Describe(TypeTable<Coin>& type);

private:
    void OnWake() override;
    void OnUpdate() override;

    float width_ = 1;
    bool widening_ = false;
};

class CoinsStream final : public Component {
public:
    /// In the order of launch.
    std::vector<Ref<Coin>> coinsPool;
    float streamTime = 2;
    // The least and the most that a coin leans along each axis.
    Vec2 xInclinationRange{-100, 100};
    Vec2 yInclinationRange{-1, 1};
    /// How far from the starting point a coin may appear, along each axis.
    float spawnRadiousVariable = 0;
    float delayBeforeFly = 0;

    /// During a play it only calls `callbackFull`, at once. A `time` replaces `streamTime` for good.
    void Play(Vec2 from, Vec2 target, Callback<> callbackFull = {}, Callback<> callbackEveryCoin = {},
              std::optional<float> time = {});
    bool IsStreaming() const { return stream_.IsRunning(); }

    static void Describe(TypeTable<CoinsStream>& type);

private:
    Routine Stream(Vec2 from, Vec2 target, Callback<> onFull, Callback<> onEveryCoin);
    void Launch(Coin& coin, Vec2 from, Vec2 target, Callback<> onLanded) const;

    TaskHandle stream_;
};

} // namespace wenla::Zuno_common::General::Mechanics::Coin
