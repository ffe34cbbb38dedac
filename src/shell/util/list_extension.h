/// Shuffles a list with the run's random numbers.
#pragma once

#include "engine/core/lists.h"
#include "engine/core/random.h"

namespace wenla {

class ListExtension {
public:
    template <class T>
    static void ShuffleItemsInList(std::vector<T>& list) {
        for (int index = 0; index < Count(list) - 1; ++index) {
            std::swap(list[index], list[Random::Int(index, Count(list))]);
        }
    }
};

} // namespace wenla
