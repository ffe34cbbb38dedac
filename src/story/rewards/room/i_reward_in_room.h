/// What the reward room's panel can present: a trophy or a sticker.
#pragma once

#include "engine/core/ref.h"

#include <string>

namespace wenla {

class Sprite;

class IRewardInRoom {
public:
    virtual ~IRewardInRoom() = default;
    /// In the player's language; empty when it has none.
    virtual std::string GetDescription() const = 0;
    virtual Ref<Sprite> GetIcon() const = 0;
};

} // namespace wenla
