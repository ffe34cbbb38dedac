/// The wardrobe's, the doll's and the room's types that content can name.
#pragma once

namespace wenla {

class TypeRegistry;

void RegisterDressUpTypes(TypeRegistry& types);

} // namespace wenla
