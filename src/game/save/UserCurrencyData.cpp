/*
 * Changes the balances of a purse and describes each change as a reward result. Earning and
 * consuming both go through `Change`, which tells the listeners and marks the record for saving,
 * except for cash.
 */
#include "game/save/UserCurrencyData.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "game/save/SaveMends.h"
#include "game/save/UserMainData.h"

namespace velmora {

RewardResult UserCurrencyData::Earn(CurrencyType type, std::int64_t amount) {
    return ResultOf(type, Change(type, amount));
}

RewardResult UserCurrencyData::Consume(CurrencyType type, std::int64_t amount) {
    // Taking 30 from 100 passes -30 to `Change`, which gives back 70 - 100 = -30; the outer minus
    // makes the result a positive 30.
    return ResultOf(type, -Change(type, -amount));
}

std::int64_t UserCurrencyData::GetCashBasedOnIdleEarnings(float hours) const {
    // The cast drops the fraction: 101 an hour for 1.5 hours is 151.5 and gives 151.
    return static_cast<std::int64_t>(static_cast<float>(Main().CurrentStage().IdleEarningsPerHour()) * hours);
}

RewardResult UserCurrencyData::EarnCashBasedOnIdleEarnings(float hours) {
    return Earn(CurrencyType::Cash, GetCashBasedOnIdleEarnings(hours));
}

CurrencyProvider UserCurrencyData::GetCurrencyProvider(CurrencyType type) {
    return {this, type};
}

std::int64_t UserCurrencyData::Change(CurrencyType type, std::int64_t delta) {
    std::int64_t& stored = _entity.Currencies[type];
    const std::int64_t before = stored;
    stored = AddUpToTheEnd(before, delta);
    OnChangeCurrency.Emit(type, stored, stored - before);

    // Cash changes in nearly every frame, so it waits for the next write.
    if (type != CurrencyType::Cash) MarkDirty();
    return stored - before;
}

RewardResult UserCurrencyData::ResultOf(CurrencyType type, std::int64_t amount) const {
    // A purse may belong to no stage, and its results then carry an empty stage id.
    const UserStageData* stage = StageOrNull();
    return {ItemType::Currency, FormatValue(type), amount, stage ? stage->StageId() : ""};
}

} // namespace velmora
