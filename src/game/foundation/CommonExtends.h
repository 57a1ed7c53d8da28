#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/list.hpp>

#include <span>

/// The game's look of amounts, and a few small algorithms that many parts share.
namespace velmora::CommonExtends {

/// From four digits on, three digits that are cut and never rounded, and a letter: 1234 is "1.23K" and 1200 "1.2K".
/// "B" is the last letter, so larger amounts grow digits again.
std::string GetLetterFormattedNumber(std::int64_t amount);

/// The price in letter format, in the lacking colour when it is more than is owned.
std::string GetColorPriceAmountText(std::int64_t ownedValue, std::int64_t compareTo);

/// The text in the markup of the colour that says there is not enough.
std::string InLackingColor(std::string_view text);

/// A number that orders dotted versions: "1.2.3" is 1002003. Throws when a part is no number or the code is too large.
int VersionStringToCode(std::string_view version);

/// Throws unless the whole text, apart from spaces around it, is a decimal integer.
int ParseInt(std::string_view text);

/// An index drawn in proportion to its chance; -1 for an empty list.
int GetRandomIndexByProportion(std::span<const float> chances);

template <class List>
List& Shuffle(List& list) {
    for (int k = static_cast<int>(list.size()); k > 1; --k) std::swap(list[k - 1], list[Random().Range(0, k)]);
    return list;
}

inline DateTime UnixMillisecondsToDateTime(std::int64_t unixMilliseconds) {
    return DateTime(DateTime::FromUnixMilliseconds(unixMilliseconds).Ticks());
}

/// In degrees, anticlockwise from the x axis.
inline float GetAngleTo(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

template <class Enum>
constexpr int GetEnumLength() {
    return boost::mp11::mp_size<boost::describe::describe_enumerators<Enum>>::value;
}

} // namespace velmora::CommonExtends
