/// The plain name of a C++ type, as content and error messages spell it.
#pragma once

#include <string>
#include <typeinfo>

namespace wenla {

/// Without namespaces or enclosing classes: `wenla::Doll::DollType` is "DollType".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace wenla
