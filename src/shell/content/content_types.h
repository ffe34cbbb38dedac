/// The types that download content and keep it loaded.
#pragma once

#include "engine/types/describe.h"

namespace wenla {

void RegisterShellContentTypes(TypeRegistry& types);

} // namespace wenla
