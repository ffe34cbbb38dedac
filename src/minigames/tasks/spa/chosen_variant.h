/// Looks a station's variant up by the number that the player chose.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

/// No choice, or one that the list does not have, is the first variant.
template <class T>
const T& ChosenVariant(const std::vector<T>& variants, int choice) {
    return variants.at(HasIndex(variants, choice) ? choice : 0);
}

} // namespace wenla
