/// The kinds of salon task that content can name.
#pragma once

#include "engine/types/describe.h"

namespace wenla {

void RegisterTaskTypes(TypeRegistry& types);

} // namespace wenla
