/*
 * Fills placeholders such as "{0,-8:N2}" in a format text. `FormatList` copies the plain text and
 * hands the inside of each placeholder to `Fill`, which picks the argument, has it format itself
 * and pads the result. Numbers take either a letter pattern or a custom one made of digit marks,
 * and mostly go through `Decimal`, which rounds and groups them as text. `Decimal::ToString`
 * changes the digits by rounding, so it must run before `Sign`. Bad placeholders and number
 * patterns end in a `FormatError`.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace velmora {
namespace {

constexpr auto None = std::string_view::npos;

/// Bounds a width or a count of digits, so that a typing slip cannot ask for gigabytes.
constexpr int MaxWidth = 999;

// The whole text must be a number, so "" and "5x" give nothing. Negative values are allowed
// because a width may be negative.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < -MaxWidth || value > MaxWidth) return {};
    return value;
}

/// How many digits to show on each side of the point.
struct Layout {
    // With 0 here, 0.5 is shown as ".5".
    std::size_t minWhole = 1;
    std::size_t minFraction = 0;
    std::size_t maxFraction = 0;
    bool isGrouped = false;
};

/// A number as its decimal digits. Rounding these makes 1.005 give 1.01, which rounding the binary value would not.
class Decimal {
public:
    explicit Decimal(std::int64_t value) { Read(std::to_string(value)); }

    template <std::floating_point T>
    explicit Decimal(T value) {
        // 1.005 is stored as slightly less than that. Fifteen digits restore 1.00500000000000,
        // whose 5 then rounds up.
        constexpr int SignificantDigits = std::is_same_v<T, float> ? 7 : 15;
        const std::string text = fmt::format("{:.{}e}", static_cast<double>(value), SignificantDigits - 1);
        const std::size_t exponentAt = text.find('e');
        Read(text.substr(0, exponentAt));

        const int wholeDigits = 1 + std::stoi(text.substr(exponentAt + 1));
        // Small numbers need zeros after the point: 0.05 has the exponent -2, so `wholeDigits` is
        // -1 and one zero goes in front, giving the digits "05..." with the point at 0.
        if (wholeDigits < 0) _digits.insert(0, -wholeDigits, '0');
        _point = std::max(wholeDigits, 0);
    }

    std::string ToString(const Layout& layout) {
        // Must come before the digits are split, since for large values the point may lie past
        // their end until this pads them.
        RoundTo(layout.maxFraction);
        std::string whole = _digits.substr(0, _point);
        // Zero loses all its digits here, and `minWhole` decides whether a "0" returns.
        whole.erase(0, whole.find_first_not_of('0'));
        if (whole.size() < layout.minWhole) whole.insert(0, layout.minWhole - whole.size(), '0');
        // Works from the right so that earlier commas do not shift later positions: 1234567
        // becomes "1234,567", then "1,234,567".
        for (auto at = std::ssize(whole) - 3; layout.isGrouped && at > 0; at -= 3) whole.insert(at, ",");

        std::string fraction = _digits.substr(_point);
        while (fraction.size() > layout.minFraction && fraction.ends_with('0')) fraction.pop_back();
        return fraction.empty() ? whole : whole + '.' + fraction;
    }

    /// Empty once the number has been rounded to zero.
    std::string Sign() const { return _isNegative && _digits.find_first_not_of('0') != None ? "-" : ""; }

private:
    void Read(std::string text) {
        _isNegative = text.starts_with('-');
        std::erase_if(text, [](char character) { return character == '-' || character == '.'; });
        _digits = std::move(text);
        // Right for an integer. The floating-point constructor moves the point afterwards.
        _point = _digits.size();
    }

    // Rounds halves away from zero, as the sign is kept apart. For 9.99 with one decimal, "99" is
    // kept, the carry turns it into "00", and the "1" put in front moves the point, giving 10.0.
    void RoundTo(std::size_t decimals) {
        const std::size_t kept = _point + decimals;
        bool carry = kept < _digits.size() && _digits[kept] >= '5';
        // Also lengthens: 1e20 has 15 digits but its point at 21, so zeros fill the gap.
        _digits.resize(kept, '0');
        for (auto digit = _digits.rbegin(); carry && digit != _digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        if (!carry) return;
        _digits.insert(0, "1");
        ++_point;
    }

    std::string _digits;
    std::size_t _point = 0;
    bool _isNegative = false;
};

[[noreturn]] void ThrowBadPattern(std::string_view pattern) {
    throw FormatError(fmt::format("\"{}\" is not a pattern for this number", pattern));
}

/// A pattern made of 0, #, the point and commas, with any text before and after.
std::string FormatCustom(Decimal number, std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#.");
    if (first == None) ThrowBadPattern(pattern);
    const std::size_t end = pattern.find_last_of("0#.") + 1;
    const std::string_view digits = pattern.substr(first, end - first);
    if (digits.find_first_not_of("0#.,") != None || std::ranges::count(digits, '.') > 1) ThrowBadPattern(pattern);

    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    // "#,##0.0#" asks for one whole digit, grouping, and one to two decimals, so 1234.5 gives
    // "1,234.5". Without a 0 in the fraction, `npos` + 1 wraps to the wanted 0.
    const std::string text = number.ToString({.minWhole = static_cast<std::size_t>(std::ranges::count(whole, '0')),
                                              .minFraction = fraction.find_last_of('0') + 1,
                                              .maxFraction = fraction.size(),
                                              .isGrouped = whole.find(',') != None});
    // The sign goes before the leading text: -5 with "$0" gives "-$5".
    return fmt::format("{}{}{}{}", number.Sign(), pattern.substr(0, first), text, pattern.substr(end));
}

std::string FormatLaidOut(Decimal number, const Layout& layout) {
    // A statement of its own, because operands of + have no fixed order. Rounded first, -0.004
    // with two decimals gives "0.00" and not "-0.00".
    const std::string text = number.ToString(layout);
    return number.Sign() + text;
}

template <class T>
std::string FormatNumber(T value, std::string_view pattern) {
    if constexpr (std::is_floating_point_v<T>) {
        // These have no digits or exponent for `Decimal` to split, so they are answered first,
        // whatever the pattern.
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    }
    if (pattern.empty()) return fmt::format("{}", value);

    // One letter followed by nothing but digits, such as "N2", is standard. Other patterns, such
    // as "0.0 km", are custom.
    const bool isStandard =
        std::isalpha(static_cast<unsigned char>(pattern.front())) && pattern.find_first_not_of("0123456789", 1) == None;
    if (!isStandard) return FormatCustom(Decimal(value), pattern);

    const char letter = pattern.front();
    const bool isFixed = std::strchr("FfNn", letter);
    const std::optional<int> count = pattern.size() > 1 ? ParseCount(pattern.substr(1)) : isFixed ? 2 : 1;
    if (!count) ThrowBadPattern(pattern);
    // Not negative, since the standard form has no room for a minus sign.
    const auto digits = static_cast<std::size_t>(*count);

    if (isFixed) return FormatLaidOut(Decimal(value), {1, digits, digits, letter == 'N' || letter == 'n'});
    // D and X are for integers, so a floating-point value with them reaches the throw below. The
    // sign is not counted as a digit: -42 with "D5" gives "-00042".
    if constexpr (std::is_integral_v<T>) {
        if (letter == 'D' || letter == 'd') return FormatLaidOut(Decimal(value), {std::max<std::size_t>(digits, 1)});
        if (letter == 'X') return fmt::format("{:0{}X}", value, digits);
        if (letter == 'x') return fmt::format("{:0{}x}", value, digits);
    }
    ThrowBadPattern(pattern);
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // The first colon ends the head, so later colons, as in "HH:mm", and commas, as in "#,##0",
    // stay in the pattern.
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseCount(head.substr(0, comma));
    const std::optional<int> width = comma == None ? 0 : ParseCount(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

    const std::string text =
        arguments[*index].ToString(placeholder.substr(std::min(head.size() + 1, placeholder.size())));
    // A negative width aligns left and a positive one right. Longer text is not cut.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

} // namespace

std::string FormatArgument::ToString(std::string_view pattern) const {
    const auto format = [&]<class T>(const T& value) {
        if constexpr (std::is_arithmetic_v<T>)
            return FormatNumber(value, pattern);
        else if constexpr (std::is_same_v<T, std::string_view>)
            return std::string(value);
        else
            return pattern.empty() ? value.ToString() : value.ToString(pattern);
    };
    return std::visit(format, _value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::string_view rest = format;;) {
        const std::size_t brace = rest.find_first_of("{}");
        text += rest.substr(0, brace);
        if (brace == None) return text;
        rest.remove_prefix(brace);

        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t close = rest.find('}');
        // A lone "}" puts `close` at 0 and an unclosed "{" finds none. Both are errors, like a
        // placeholder that `Fill` rejects.
        const auto filled = close == 0 || close == None ? std::nullopt : Fill(rest.substr(1, close - 1), arguments);
        if (!filled) throw FormatError(fmt::format("Cannot fill \"{}\" with {} values", format, arguments.size()));
        text += *filled;
        rest.remove_prefix(close + 1);
    }
}

} // namespace velmora
