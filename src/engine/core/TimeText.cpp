/*
 * Writes and reads the digits of time texts. `Fill` consumes its pattern run by run, while
 * `Reader` consumes its text from the front and keeps going after a mismatch, so its numbers count
 * only once `MatchedAll` agrees.
 */
#include "engine/core/TimeText.h"

#include "engine/core/TimeSpan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace velmora::TimeText {

constexpr int FractionDigits = 7;

std::string Fill(std::string_view pattern, std::int64_t ticks, const Fields& fields) {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        std::size_t length = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\\') {
            // A backslash at the very end has nothing to quote and adds nothing.
            text += pattern.substr(1, 1);
            length = std::min<std::size_t>(2, pattern.size());
        } else if (letter == 'f') {
            // Pads to seven digits, then cuts without rounding: 2,590,000 ticks are "2590000", and
            // "ff" writes "25".
            text += fmt::format("{:0{}}", std::abs(ticks % TimeSpan::TicksPerSecond), FractionDigits).substr(0, length);
        } else if (const auto number = fields(letter)) {
            text += fmt::format("{:0{}}", std::abs(*number), length);
        } else {
            text.append(length, letter);
        }
        pattern.remove_prefix(length);
    }
    return text;
}

bool Reader::Accept(char character) {
    if (!_rest.starts_with(character)) return false;
    _rest.remove_prefix(1);
    return true;
}

int Reader::Number(int minDigits, int maxDigits, int maxValue) {
    int value = 0;
    int digits = 0;
    for (; digits < maxDigits && !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; ++digits) {
        value = value * 10 + (_rest.front() - '0');
        _rest.remove_prefix(1);
    }
    // Digits beyond `maxDigits` stay in the text, where the next `Expect` or `MatchedAll` trips
    // over them.
    _isSound &= digits >= minDigits && value <= maxValue;
    return value;
}

std::int64_t Reader::TimeOfDay() {
    std::int64_t ticks = Number(2, 2, 23) * TimeSpan::TicksPerHour;
    Expect(':');
    ticks += Number(2, 2, 59) * TimeSpan::TicksPerMinute;
    Expect(':');
    ticks += Number(2, 2, 59) * TimeSpan::TicksPerSecond;
    if (!Accept('.')) return ticks;

    // The first digit is worth 1,000,000 ticks and must be there; up to six more may follow, each
    // worth a tenth of the one before. So ".25" adds 2,000,000 + 500,000.
    std::int64_t digitTicks = TimeSpan::TicksPerSecond / 10;
    ticks += Number(1, 1, 9) * digitTicks;
    while (digitTicks /= 10) ticks += Number(0, 1, 9) * digitTicks;
    return ticks;
}

} // namespace velmora::TimeText
