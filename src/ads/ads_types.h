/// The types of advertising and consent that content can name.
#pragma once

#include "engine/types/describe.h"

namespace wenla {

void RegisterAdsTypes(TypeRegistry& types);

} // namespace wenla
