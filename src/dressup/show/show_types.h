/// Makes the model show's types known to content.
#pragma once

namespace wenla {

class TypeRegistry;

void RegisterShowTypes(TypeRegistry& types);

} // namespace wenla
