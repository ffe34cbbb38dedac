/// One of a `CoinsStream`'s coins. It spins while it is shown.
#pragma once

#include "engine/scene/component.h"

namespace wenla {
class UiImage;
}

namespace wenla::Zuno_common::Vexa::Mechanics::Coin {

class Coin final : public Component {
public:
    /// The child that is seen.
    Ref<SceneObject> innerCoin;
    /// For `YoyoIncline` only.
    Ref<UiImage> coinsRender;
    float rotationSpeed = 5;
    /// How much faster or slower than that each coin may be.
    float randomnessVariable = 0.8f;
    /// Turns like a wheel instead of flipping over.
    bool rotateZ = false;

    /// Leans out by `offset` and back, and then fades away.
    void YoyoIncline(Vec2 offset, float fullTime);

    static void Describe(TypeTable<Coin>& type);

private:
    void OnWake() override;
    void OnUpdate() override;

    float width_ = 1;
    bool widening_ = false;
};

} // namespace wenla::Zuno_common::Vexa::Mechanics::Coin
