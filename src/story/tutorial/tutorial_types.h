/// The types of the scripted tutorials.
#pragma once

#include "engine/types/describe.h"

namespace wenla {

void RegisterTutorialTypes(TypeRegistry& types);

} // namespace wenla
