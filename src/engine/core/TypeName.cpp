/*
 * Demangles a type's name and cuts out the listed scopes wherever they occur, so template
 * arguments lose theirs too.
 */
#include "engine/core/TypeName.h"

#include <boost/core/demangle.hpp>

#include <string_view>

namespace velmora {

std::string TypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    for (const std::string_view scope : {"velmora::", "(anonymous namespace)::"})
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
    return name;
}

} // namespace velmora
