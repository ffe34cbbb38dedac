/// The types of the story engine and its steps.
#pragma once

#include "engine/types/describe.h"

namespace wenla {

void RegisterStoryEngineTypes(TypeRegistry& types);

} // namespace wenla
