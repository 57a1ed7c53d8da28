#pragma once

#include <cstdint>

namespace velmora {

class UserStageData;

/// The two halves of a hotel's idle earnings, in cash per hour.
namespace IdleEarningsStatCalculator {

/// A share of each built room's charge, and for every prestige a share of what the finished hotel would earn.
double GetIdleEarningsBasis(const UserStageData& stage);

/// What the bought upgrades add, to the rate and also to the cap.
std::int64_t GetIdleEarningsUpgradeAddition(const UserStageData& stage);

} // namespace IdleEarningsStatCalculator
} // namespace velmora
