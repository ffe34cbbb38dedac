/// Flies a fixed pool of coins, stars or hearts to their counter, one after another.
#pragma once

#include "engine/scene/component.h"

namespace wenla::Zuno_common::Vexa::Mechanics::Coin {

class Coin;

/// Positions are the world's. If its object is switched off during a play, `callbackFull` never comes.
class CoinsStream final : public Component {
public:
    /// In the order of launch; the coins below its object when not set.
    std::vector<Ref<Coin>> coinsPool;
    /// Seconds that one coin flies.
    float streamTime = 2;

    /// `callbackEveryCoin` comes just before each coin lands, and `callbackFull` after the last has.
    void Play(Vec2 from, Vec2 target, Callback<> callbackFull = {}, Callback<> callbackEveryCoin = {});
    /// The coins take turns at the starting points, and lean to one side on their way.
    void Play(std::vector<Vec2> from, Vec2 target, Callback<> callbackFull = {},
              Callback<> callbackEveryCoin = {});
    int CoinsCount() const { return static_cast<int>(coinsPool.size()); }

    void OnLoaded() override;
    static void Describe(TypeTable<CoinsStream>& type);

private:
    struct Flight {
        std::vector<Vec2> from;
        Vec2 target;
        bool leans = false;
        Callback<> onFull;
        Callback<> onEveryCoin;
    };

    void OnWake() override;
    Routine Stream(Flight flight);
    void Launch(Coin& coin, Vec2 from, const Flight& flight) const;
};

} // namespace wenla::Zuno_common::Vexa::Mechanics::Coin
