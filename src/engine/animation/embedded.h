/// A field for an asset that content may either refer to or write out in place.
#pragma once

#include "engine/core/ref.h"

namespace wenla {

template <class T>
struct Embedded : Ref<T> {
    using Ref<T>::Ref;
    Embedded(Ref<T> asset) : Ref<T>(std::move(asset)) {}
};

} // namespace wenla
