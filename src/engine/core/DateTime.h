#pragma once

#include "engine/core/TimeSpan.h"

namespace velmora {

/// Which clock a date-time came from. It shows in the text and is ignored by comparisons.
enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time of day, counted in ticks of 100 nanoseconds since 1 January of year 1.
class DateTime {
public:
    static constexpr std::int64_t UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;

    /// The last tick of the year 9999.
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    constexpr DateTime() = default;

    /// Throws `std::out_of_range` outside the years 1 to 9999, as does arithmetic that leaves them.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks); }
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// Reads what `ToString()` writes; empty for any other text.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    std::int64_t ToUnixMilliseconds() const { return (_ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond; }

    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }

    /// These round the amount to whole milliseconds.
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }

    /// ISO 8601, such as "2025-01-01T00:05:00.25Z": no trailing zeros in the fraction, and Z only for the kind `Utc`.
    std::string ToString() const;

    /// In the pattern, runs of y, M, d, H, m, s and f stand for the parts, as in "yyyy-MM-dd HH:mm". The pattern "O" is
    /// ISO 8601 with all seven digits of the fraction.
    std::string ToString(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace velmora
