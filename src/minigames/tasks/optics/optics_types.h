/// The types that content can name in the optician's.
#pragma once

namespace wenla {

class TypeRegistry;

void RegisterOpticsTypes(TypeRegistry& types);

} // namespace wenla
