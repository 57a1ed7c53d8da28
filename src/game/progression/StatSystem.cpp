/*
 * Works out a stat from table values, bought abilities, avatar effects, running buffs and the
 * stage, and keeps nothing between calls. GetValue fills in a default parameter where one is
 * missing and lets the type held by the variant choose a Calculate overload. Each overload accepts
 * the stats that belong to its parameter and returns no value for others, which GetValue turns
 * into a warning and 0.
 */
#include "game/progression/StatSystem.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/progression/IdleEarningsStatCalculator.h"
#include "game/save/UserData.h"
#include "game/tables/AbilityInfoTable.h"
#include "game/tables/BuffTable.h"

namespace velmora::StatSystem {
namespace {

constexpr double RoomServiceTipFactor = 2.5;

// 0 percent gives the factor 1 and 25 percent gives 1.25.
double PercentToGrowthFactor(double percent) {
    return (percent + 100) / 100;
}

float InitialValue(UpgradeType type) {
    return AbilityInfoTable::Instance().GetDataByUpgradeType(type).InitialValue;
}

// An ability without a value adds nothing.
float AbilityValue(UpgradeType type) {
    return UserData::GetFromMain<UserGrowthData>().GetAbilityValueOrNull(type).value_or(0);
}

double AvatarEffects(UpgradeType type) {
    return UserData::GetFromMain<UserGrowthData>().GetAvatarEffects(type);
}

float InitialPlusAbility(UpgradeType type) {
    return InitialValue(type) + AbilityValue(type);
}

// Both percentages are added before they are applied. An initial value of 4 with 20 percent from
// the ability and 50 extra becomes 4 * 1.7 = 6.8.
double InitialGrownByAbility(UpgradeType type, double extraPercent = 0) {
    return PercentToGrowthFactor(extraPercent + AbilityValue(type)) * InitialValue(type);
}

double TotalIncomeBonus() {
    return AvatarEffects(UpgradeType::TotalIncomeBonus) + InitialPlusAbility(UpgradeType::TotalIncomeBonus);
}

// The total bonus is part of every special one and is added, not compounded: a total of 10, an
// avatar effect of 5 and an ability of 20 over an initial 0 make 35 percent.
double IncomeBonus(UpgradeType type) {
    return AvatarEffects(type) + (TotalIncomeBonus() + InitialValue(type) + AbilityValue(type));
}

/// The boost that is owned for good counts even while a stronger buff runs.
double SpeedBoostPercent() {
    if (UserData::GetFromMain<UserProfileData>().HasNoLimitBoostItem())
        return Consts::NoLimitMoveSpeedBoostValuePercent;

    float multiplier = 0;
    for (const auto& buff : BuffTable::Instance()) {
        const auto* timer = UserData::GetFromMain<UserTimeData>().GetSessionTimeOrNull(TimeKey::GetByBuffId(buff.Id));
        // Buffs do not add up; the strongest one that is still running counts.
        if (buff.BuffType == BuffType::SpeedBoost && timer && !timer->IsTimeOut())
            multiplier = std::max(multiplier, buff.BuffAmount);
    }
    // Turns the multiplier into the extra percentage that the growth formula expects: boosts of
    // 1.5 and 2 together give (2 - 1) * 100 = 100. A multiplier still at 0 means that none is
    // running.
    return multiplier > 0 ? (multiplier - 1) * 100 : 0;
}

// An empty optional means that the stat does not belong here, which is different from a stat whose
// value is 0.
std::optional<double> Calculate(StatType type, std::monostate) {
    switch (type) {
    case StatType::TotalIncomeBonus: return TotalIncomeBonus();
    case StatType::CarrySlotCount: return InitialPlusAbility(UpgradeType::CarrySlotCount);
    case StatType::MoveSpeed: return InitialGrownByAbility(UpgradeType::MoveSpeed, SpeedBoostPercent());
    case StatType::CashCollectRange: return InitialGrownByAbility(UpgradeType::CashCollectRange);
    case StatType::TipBonus: return IncomeBonus(UpgradeType::TipBonus);
    case StatType::CleanSpeed: return InitialGrownByAbility(UpgradeType::CleanSpeed);
    case StatType::CleanRange: return InitialGrownByAbility(UpgradeType::CleanRange);
    case StatType::CounterBonus: return IncomeBonus(UpgradeType::CounterBonus);
    default: return std::nullopt;
    }
}

std::optional<double> Calculate(StatType type, RoomChargeStatParam parameter) {
    if (type != StatType::RoomCharge) return std::nullopt;
    // A base charge of 200 with a bonus of 35 percent gives 270.
    return PercentToGrowthFactor(IncomeBonus(UpgradeType::CounterBonus)) * static_cast<double>(parameter.BaseCharge);
}

std::optional<double> Calculate(StatType type, RoomTipAmountStatParam parameter) {
    if (type != StatType::RoomTip) return std::nullopt;
    // The multiplier becomes a percentage so that it adds to the tip bonus: 1.5 and a bonus of 20
    // percent give the factor 1.7, not 1.5 * 1.2 = 1.8.
    const float prestigePercent = (UserData::GetFromStage<UserStageLevelData>().TipMultiplier() - 1) * 100;
    return PercentToGrowthFactor(IncomeBonus(UpgradeType::TipBonus) + prestigePercent) *
           static_cast<float>(parameter.BaseTipAmount);
}

std::optional<double> Calculate(StatType type, RoomServiceTipAmountStatParam parameter) {
    if (type != StatType::RoomServiceTip) return std::nullopt;
    // No bonus applies here; a base amount of 100 always gives 250.
    return static_cast<float>(parameter.BaseAmount) * RoomServiceTipFactor;
}

std::optional<double> Calculate(StatType type, IdleEarningsStatParam parameter) {
    if (type != StatType::IdleEarnings) return std::nullopt;
    // Returns a real 0, so a missing stage does not log a warning.
    if (!parameter.Stage) return 0;
    return IdleEarningsStatCalculator::GetIdleEarningsBasis(*parameter.Stage) +
           static_cast<double>(IdleEarningsStatCalculator::GetIdleEarningsUpgradeAddition(*parameter.Stage));
}

/// The empty parameter of a stat that takes one.
StatParameter DefaultParameter(StatType type) {
    switch (type) {
    case StatType::RoomCharge: return RoomChargeStatParam{};
    case StatType::RoomTip: return RoomTipAmountStatParam{};
    case StatType::RoomServiceTip: return RoomServiceTipAmountStatParam{};
    case StatType::IdleEarnings: return IdleEarningsStatParam{};
    default: return std::monostate{};
    }
}

} // namespace

double GetValue(StatType type, const StatParameter& parameter) {
    // Either branch yields a temporary, and binding it to the reference keeps it alive until the
    // function ends.
    const StatParameter& given = std::holds_alternative<std::monostate>(parameter) ? DefaultParameter(type) : parameter;
    const auto value = std::visit([type](auto alternative) { return Calculate(type, alternative); }, given);
    if (!value) Log::Warning("{}과 매칭되는 Calculator가 존재하지 않습니다.", FormatValue(type));
    return value.value_or(0);
}

} // namespace velmora::StatSystem
