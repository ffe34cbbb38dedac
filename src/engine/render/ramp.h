/// A value that passes through evenly spaced stops.
#pragma once

#include "engine/core/maths.h"

#include <vector>

namespace wenla {

/// The value at `t`, from 0 to 1; `otherwise` when there are no stops.
template <class T>
T AlongRamp(const std::vector<T>& stops, float t, T otherwise) {
    if (stops.size() < 2) {
        return stops.empty() ? otherwise : stops.front();
    }
    const int last = static_cast<int>(stops.size()) - 1;
    const float at = Clamp01(t) * static_cast<float>(last);
    const int index = Clamp(FloorToInt(at), 0, last - 1);
    return Lerp(stops[index], stops[index + 1], at - static_cast<float>(index));
}

} // namespace wenla
