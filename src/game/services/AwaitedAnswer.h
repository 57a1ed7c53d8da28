#pragma once

#include "engine/core/Routine.h"

#include <optional>
#include <tuple>

namespace velmora {

/// A callback that a routine can wait for: hand it to whoever answers, then `co_await` it. That gives the one value, or
/// a tuple of several. An answer that comes after the routine has stopped does no harm.
template <class... Values>
class AwaitedAnswer {
public:
    void operator()(Values... values) const { _values->emplace(std::move(values)...); }

    auto operator co_await() const {
        return Awaiter{WaitUntil([values = _values] { return values->has_value(); }), _values};
    }

private:
    using Slot = std::shared_ptr<std::optional<std::tuple<Values...>>>;

    struct Awaiter : Wait {
        auto await_resume() const {
            if constexpr (sizeof...(Values) == 1)
                return std::get<0>(**values);
            else
                return **values;
        }

        Slot values;
    };

    Slot _values = std::make_shared<typename Slot::element_type>();
};

} // namespace velmora
