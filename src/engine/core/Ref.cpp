/*
 * Reports a followed empty `Ref`; the type arrives as a pointer, so its trailing `*` is cut off.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace velmora::detail {

void ThrowEmptyRef(const std::type_info& type) {
    std::string name = TypeName(type);
    if (name.ends_with('*')) name.pop_back();
    throw std::logic_error("Followed an empty reference to a " + name);
}

} // namespace velmora::detail
