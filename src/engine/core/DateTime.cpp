/*
 * Converts between a tick count, calendar parts and text. The calendar arithmetic is left to
 * std::chrono by way of whole days since `FirstDay`, while the time of day stays in the remainder
 * of the ticks. Parsing and pattern filling go through TimeText. Computed dates pass through the
 * tick constructor, which enforces the range.
 */
#include "engine/core/DateTime.h"

#include "engine/core/TimeText.h"

#include <chrono>
#include <stdexcept>

namespace velmora {
namespace {

namespace chrono = std::chrono;

constexpr int MaxYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day CalendarDate(std::int64_t ticks) {
    // The division drops the time of day. Ticks are not negative, so it rounds down, and tick 0
    // falls on 1 January of year 1.
    return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
}

std::optional<std::int64_t> MidnightTicks(int year, int month, int day) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // chrono builds impossible dates such as 30 February without complaint, so `ok()` must be
    // asked before the conversion to days. The year is tested as an int because `chrono::year` has
    // a smaller range.
    if (year < 1 || year > MaxYear || !date.ok()) return std::nullopt;
    return (chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay;
}

std::string_view ZoneSuffix(DateTimeKind kind) {
    return kind == DateTimeKind::Utc ? "Z" : "";
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("The date is outside the years 1 to 9999");
}

// The time is added to midnight rather than checked, so hour 24 gives the next day's midnight.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const auto midnight = MidnightTicks(year, month, day);
    if (!midnight) throw std::out_of_range("There is no such date");
    *this = DateTime(*midnight, kind).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // A double holds whole numbers exactly up to 2^53, well beyond the milliseconds to the year
    // 9999. The result has the kind `Unspecified`.
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    TimeText::Reader reader(text);
    const int year = reader.Number(4, 4, MaxYear);
    reader.Expect('-');
    const int month = reader.Number(2, 2, 12);
    reader.Expect('-');
    const int day = reader.Number(2, 2, 31);
    reader.Expect('T');
    const std::int64_t timeOfDay = reader.TimeOfDay();
    // `ToString()` writes no suffix for `Local`, so such a date comes back as `Unspecified`.
    const DateTimeKind kind = reader.Accept('Z') ? DateTimeKind::Utc : DateTimeKind::Unspecified;

    // A day that its month lacks, such as 31 April, is rejected here.
    const auto midnight = MidnightTicks(year, month, day);
    if (!midnight || !reader.MatchedAll()) return std::nullopt;
    return DateTime(*midnight + timeOfDay, kind);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}

std::string DateTime::ToString() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    // ".2500000" becomes ".25", and ".0000000" shrinks to a bare point, which the next line drops.
    // The point keeps the zeros of the seconds from being erased.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text += ZoneSuffix(_kind);
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern == "O") return ToString("yyyy-MM-ddTHH:mm:ss.fffffff") += ZoneSuffix(_kind);
    return TimeText::Fill(pattern, _ticks, [this](char letter) -> std::optional<int> {
        switch (letter) {
        case 'y': return Year();
        case 'M': return Month();
        case 'd': return Day();
        case 'H': return Hour();
        case 'm': return Minute();
        case 's': return Second();
        default: return std::nullopt;
        }
    });
}

} // namespace velmora
