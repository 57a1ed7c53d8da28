#pragma once

#include <memory>

namespace velmora {

/// Shared, read-only content: a sprite, a template, a settings asset. Content names it by its address.
template <class T>
using Asset = std::shared_ptr<const T>;

} // namespace velmora
