/*
 * Words durations through translated formats, splits a list's change of length into steps, and
 * counts stage ids up.
 */
#include "game/foundation/CommonUtils.h"

#include "game/foundation/CommonExtends.h"
#include "game/foundation/Translation.h"

namespace velmora {

std::string FormatUtil::GetFormattedTime(int seconds) {
    const auto twoDigits = [](int value) { return FormatValue(value, "00"); };
    // Negative seconds count as zero. 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and
    // show as 1 and "01".
    const TimeSpan time = TimeSpan::FromSeconds(std::max(seconds, 0));
    if (time.Days() > 0) return Translation::GetFormat("TimeFormat_DH", time.Days(), twoDigits(time.Hours()));
    if (time.Hours() > 0) return Translation::GetFormat("TimeFormat_HM", time.Hours(), twoDigits(time.Minutes()));
    return Translation::GetFormat("TimeFormat_MS", twoDigits(time.Minutes()), twoDigits(time.Seconds()));
}

std::string FormatUtil::GetLargestTimeUnitFormattedTime(std::int64_t ticks) {
    const TimeSpan time(ticks);
    if (time.Days() > 0) return Translation::GetFormat("TimeFormat_D", time.Days());
    if (time.Hours() > 0) return Translation::GetFormat("TimeFormat_H", time.Hours());
    if (time.Minutes() > 0) return Translation::GetFormat("TimeFormat_M", time.Minutes());
    if (time.Seconds() > 0) return Translation::GetFormat("TimeFormat_S", time.Seconds());
    // Negative spans end here too, since none of their units is above zero.
    return "-";
}

void DataUtil::Bind(int prevCount, int currentCount, const std::function<void(DataStatus, int)>& onBinding) {
    if (!onBinding) return;
    // From 3 to 5, places 0 to 2 are kept and 3 and 4 are new. From 5 to 3, place 4 goes before 3,
    // so removing one does not shift the next.
    for (int i = 0; i < currentCount; ++i) onBinding(i < prevCount ? DataStatus::Keep : DataStatus::New, i);
    for (int i = prevCount - 1; i >= currentCount; --i) onBinding(DataStatus::Remove, i);
}

std::string StringUtils::GetNextStageId(std::string_view currentStageId) {
    const std::size_t mark = currentStageId.find('_');
    if (mark == std::string_view::npos)
        throw std::invalid_argument(Format("\"{0}\" is not a stage id", currentStageId));
    // Adding in 64 bits keeps the largest int from overflowing. "Stage_009" parses as 9 and gives
    // "Stage_010".
    return Format("Stage_{0:000}", CommonExtends::ParseInt(currentStageId.substr(mark + 1)) + std::int64_t{1});
}

} // namespace velmora
