/// What a header needs in order to declare `static void Describe(TypeTable<T>&)`.
#pragma once

namespace wenla {

template <class T>
class TypeTable;
class TypeRegistry;

} // namespace wenla
