/// The controllers of the care and beauty salons.
#pragma once

#include "engine/types/describe.h"

namespace wenla {

void RegisterControllerTypes(TypeRegistry& types);

} // namespace wenla
