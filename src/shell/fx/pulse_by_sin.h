/// Swings its object's scale between two sizes.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class PulseBySin final : public Component {
public:
    Vec2 start{1, 1};
    Vec2 target{1, 1};
    /// Pulses a second.
    float time = 1;
    bool useUnscaledTime = true;

    static void Describe(TypeTable<PulseBySin>& type);

private:
    void OnUpdate() override;

    float phase_ = 0;
};

} // namespace wenla
