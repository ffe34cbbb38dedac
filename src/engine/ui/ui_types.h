/// The interface's components and the font, for content to name.
#pragma once

#include "engine/types/describe.h"

namespace wenla {

void RegisterUiTypes(TypeRegistry& types);

} // namespace wenla
