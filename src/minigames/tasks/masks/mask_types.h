/// The erasing masks that content can name.
#pragma once

namespace wenla {

class TypeRegistry;

void RegisterMaskTypes(TypeRegistry& types);

} // namespace wenla
