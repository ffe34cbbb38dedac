/// The types that every salon stands on.
#pragma once

#include "engine/types/describe.h"

namespace wenla {

void RegisterSalonFrameTypes(TypeRegistry& types);

} // namespace wenla
