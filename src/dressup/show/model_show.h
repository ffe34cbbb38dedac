/// The model show: two outfits judged style by style.
#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace wenla {

class ModelShow final : public Component {
public:
    /// From the show's set-up until its reward is claimed.
    static inline RunValue<bool> inModelShow;
};

} // namespace wenla
