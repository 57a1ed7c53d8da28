#pragma once

#include "engine/core/DateTime.h"

#include <boost/describe/enum_to_string.hpp>

#include <array>
#include <concepts>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

/// Composite formatting, for texts and addresses that come from content. No result depends on the locale.
///
/// A placeholder is "{index}", "{index:pattern}" or "{index,width:pattern}"; "{{" and "}}" are braces. The patterns of
/// a number, all rounding halves away from zero:
///   none         an integer plainly, a fraction with the fewest digits that read back as the same value
///   "F2", "N0"   that many decimals (two when left out); N also groups the thousands
///   "D3", "X2"   an integer with at least that many decimal or hexadecimal digits
///   "00", "0.##" 0 is a digit always shown, # one shown when it counts, and a comma groups the thousands
/// Dates and durations take the patterns of their own `ToString`. Texts ignore the pattern.
namespace velmora {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value to format. It does not copy a text, so it lives no longer than the call it is made for.
class FormatArgument {
public:
    template <std::integral T>
    FormatArgument(T value) : _value(static_cast<std::int64_t>(value)) {}

    template <class T>
        requires std::convertible_to<const T&, std::string_view>
    FormatArgument(const T& text) : _value(std::string_view(text)) {}

    /// A described enum shows as its name.
    template <class T>
        requires boost::describe::has_describe_enumerators<T>::value
    FormatArgument(T value) : FormatArgument(static_cast<std::int64_t>(value)) {
        if (const char* name = boost::describe::enum_to_string(value, nullptr)) _value = std::string_view(name);
    }

    FormatArgument(bool value) : _value(std::string_view(value ? "True" : "False")) {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(DateTime value) : _value(value) {}
    FormatArgument(TimeSpan value) : _value(value) {}

    std::string ToString(std::string_view pattern) const;

private:
    std::variant<std::string_view, std::int64_t, float, double, DateTime, TimeSpan> _value;
};

/// One value on its own: `FormatValue(1.5, "F2")` is "1.50".
inline std::string FormatValue(const FormatArgument& value, std::string_view pattern = {}) {
    return value.ToString(pattern);
}

/// Throws `FormatError` for a stray brace, a bad pattern or an index without an argument. Spare arguments are fine.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// `Format("Stage_{0:000}", 2)` is "Stage_002".
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

} // namespace velmora
