/// The application frame's types that content can name.
#pragma once

#include "engine/types/describe.h"

namespace wenla {

void RegisterFrameTypes(TypeRegistry& types);

} // namespace wenla
