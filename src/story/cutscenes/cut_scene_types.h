/// The types of the cut scenes, their characters and their dialog.
#pragma once

#include "engine/types/describe.h"

namespace wenla {

void RegisterCutSceneTypes(TypeRegistry& types);

} // namespace wenla
