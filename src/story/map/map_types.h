/// Registers the map, its towers, scrollers and traffic, and the finale's screens.
#pragma once

namespace wenla {

class TypeRegistry;

void RegisterMapTypes(TypeRegistry& types);

} // namespace wenla
