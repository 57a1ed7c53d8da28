#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velmora {

/// Why an outside service failed, for the log; empty when it did not.
using ServiceError = std::optional<std::string>;

/// Receives what an outside service answers: once, on the main thread, and never within the call that asked. The asker
/// may be gone by then, so an answer captures by value or by `Ref`.
template <class... Values>
using Answer = std::function<void(Values...)>;

} // namespace velmora
