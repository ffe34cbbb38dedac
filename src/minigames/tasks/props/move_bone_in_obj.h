/// Makes something that dangles from its object swing back when that object moves sideways.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Spring;

class MoveBoneInObj final : public Component {
public:
    Ref<Spring> parentBone;
    /// For a scene to tune; the swing reads neither.
    bool movebone = false;
    float oldDir = 0;

    static void Describe(TypeTable<MoveBoneInObj>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    float oldX_ = 0;
};

} // namespace wenla
