/// The types that content can name in the gift store.
#pragma once

namespace wenla {

class TypeRegistry;

void RegisterGiftTypes(TypeRegistry& types);

} // namespace wenla
