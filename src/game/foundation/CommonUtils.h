#pragma once

#include "engine/core/DateTime.h"

#include <functional>

/// Durations as the player reads them, in the current language.
namespace velmora::FormatUtil {

/// The two largest units, for a countdown.
std::string GetFormattedTime(int seconds);

/// The largest unit alone; "-" for less than a second.
std::string GetLargestTimeUnitFormattedTime(std::int64_t ticks);

} // namespace velmora::FormatUtil

/// Between the game's ticks and the milliseconds since 1970 that the back end uses.
namespace velmora::TimeUtil {

inline DateTime JSMilliSecondsToDateTime(double milliseconds) {
    return DateTime::UnixEpoch().AddMilliseconds(milliseconds);
}
inline std::int64_t JSMilliSecondsToTicks(double milliseconds) {
    return JSMilliSecondsToDateTime(milliseconds).Ticks();
}
inline std::int64_t TicksToJSMilliSeconds(std::int64_t ticks) {
    return DateTime(ticks).ToUnixMilliseconds();
}
inline double DateTimeToJSMilliSeconds(DateTime dateTime) {
    return (dateTime - DateTime::UnixEpoch()).TotalMilliseconds();
}

} // namespace velmora::TimeUtil

namespace velmora::DataUtil {

enum class DataStatus { Keep, New, Remove };

/// Walks a list view from its old length to its new one: the places that stay or are new in order, then the surplus
/// from the last down.
void Bind(int prevCount, int currentCount, const std::function<void(DataStatus, int)>& onBinding);

} // namespace velmora::DataUtil

namespace velmora::StringUtils {

/// "Stage_001" gives "Stage_002". Throws for an id without a number.
std::string GetNextStageId(std::string_view currentStageId);

} // namespace velmora::StringUtils
