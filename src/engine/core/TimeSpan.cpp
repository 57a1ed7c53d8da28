/*
 * Turns numbers and text into durations and back. `TimeText` does the digit work, while the code
 * here settles the sign, the day count and the pattern that fits the value.
 */
#include "engine/core/TimeSpan.h"

#include "engine/core/TimeText.h"

#include <cmath>
#include <stdexcept>

namespace velmora {

/// 10,000 years. Two such durations still add up without overflow.
constexpr int MaxDays = 3'652'425;

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double Limit = TimeSpan(MaxDays * TicksPerDay).TotalMilliseconds();
    // The negated comparison also catches NaN, which fails both `<=` and `>`.
    if (!(std::abs(milliseconds) <= Limit)) throw std::out_of_range("The duration is too long");
    return TimeSpan(std::llround(milliseconds) * TicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    TimeText::Reader reader(text);
    const bool isNegative = reader.Accept('-');
    int days = 0;
    // A day count ends at a dot before the first colon: "1.02:00:00" has one, "02:00:00.5" does
    // not. A missing dot gives npos, the largest value, so the test fails.
    if (text.find('.') < text.find(':')) {
        days = reader.Number(1, 7, MaxDays);
        reader.Expect('.');
    }
    const std::int64_t timeOfDay = reader.TimeOfDay();
    if (!reader.MatchedAll()) return std::nullopt;

    const TimeSpan span(days * TicksPerDay + timeOfDay);
    return isNegative ? -span : span;
}

std::string TimeSpan::ToString() const {
    // `Fill` writes magnitudes, so the sign goes into the pattern as plain text.
    std::string pattern = _ticks < 0 ? "-" : "";
    pattern += Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss";
    if (_ticks % TicksPerSecond != 0) pattern += ".fffffff";
    return ToString(pattern);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    return TimeText::Fill(pattern, _ticks, [this](char letter) -> std::optional<int> {
        switch (letter) {
        case 'd': return Days();
        case 'h': return Hours();
        case 'm': return Minutes();
        case 's': return Seconds();
        default: return std::nullopt;
        }
    });
}

} // namespace velmora
