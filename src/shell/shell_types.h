/// The shell's types that content can name.
#pragma once

#include "engine/types/describe.h"

namespace wenla {

void RegisterShellTypes(TypeRegistry& types);

} // namespace wenla
