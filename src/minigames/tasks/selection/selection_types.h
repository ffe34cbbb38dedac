/// The scene's side of the choice panels.
#pragma once

#include "engine/types/describe.h"

namespace wenla {

void RegisterSelectionTypes(TypeRegistry& types);

} // namespace wenla
