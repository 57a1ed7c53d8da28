#pragma once

#include "game/foundation/Enums.h"

#include <cstdint>
#include <variant>

namespace velmora {

class UserStageData;

struct RoomChargeStatParam {
    std::int64_t BaseCharge = 0;
};

struct RoomTipAmountStatParam {
    std::int64_t BaseTipAmount = 0;
};

struct RoomServiceTipAmountStatParam {
    std::int64_t BaseAmount = 0;
};

/// Without a stage there is nothing to earn.
struct IdleEarningsStatParam {
    const UserStageData* Stage = nullptr;
};

/// The eight ability stats take no parameter; each of the others takes the one that is named after it, and is worked
/// out with an empty one when it is given none.
using StatParameter = std::variant<std::monostate, RoomChargeStatParam, RoomTipAmountStatParam,
                                   RoomServiceTipAmountStatParam, IdleEarningsStatParam>;

/// Every number that grows with the player's progress, worked out from the tables and the save on each call. Bonuses
/// are percentages, ranges are scale factors, and idle earnings are cash per hour.
namespace StatSystem {

/// Logs a warning and gives 0 for a parameter that belongs to another stat.
double GetValue(StatType type, const StatParameter& parameter = {});

/// Truncated toward zero.
inline std::int64_t GetValueToLong(StatType type, const StatParameter& parameter = {}) {
    return static_cast<std::int64_t>(GetValue(type, parameter));
}

} // namespace StatSystem
} // namespace velmora
