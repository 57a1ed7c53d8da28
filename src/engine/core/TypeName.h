#pragma once

#include <string>
#include <typeinfo>

namespace velmora {

/// A type's name as it is written in the code, without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace velmora
