/// A cloud that drifts across the map, and is gone when it arrives.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Cloud final : public Component {
public:
    float speed = 1;
    /// Where it ends.
    Vec2 rightBoard;

    static void Describe(TypeTable<Cloud>& type);

private:
    void OnUpdate() override;
};

} // namespace wenla
