/*
 * Prices a pad from its table row and the stage's prestige, and takes payments towards that price.
 * Paying and unlocking are separate steps: `PayToFoothold` announces nothing, and `UnlockFoothold`
 * only sends its messages, without checking the payment.
 */
#include "game/save/UserUnlockFootholdData.h"

#include "game/foundation/GlobalEvents.h"
#include "game/save/UserStageData.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/PrestigeTable.h"

#include <fmt/format.h>

#include <cmath>

namespace velmora {

std::int64_t UserUnlockFootholdData::Price() const {
    UserStageData& stage = Stage();
    const auto price = PriceOf(stage.StageId(), Id(), stage.PrestigeCount());
    if (!price) throw std::out_of_range(fmt::format("{} has no row for {}", stage.StageId(), Id()));
    return *price;
}

// Empty only when the pad has no row; a missing prestige row leaves the price as it is. A price of
// 100 at a multiplier of 1.5 gives 150.
std::optional<std::int64_t> UserUnlockFootholdData::PriceOf(std::string_view stageId, std::string_view padId,
                                                            int prestigeCount) {
    const auto* row = FootholdTable::Instance().GetDataByStageIdAndFootholdId(stageId, padId);
    if (!row) return std::nullopt;
    const auto* prestige = PrestigeTable::Instance().GetDataByStageIdAndLevel(stageId, prestigeCount);
    // Multiplied in single precision, as the amounts paid in saves were measured against it.
    return std::llrint(static_cast<float>(row->Price) * (prestige ? prestige->PriceMultiplier : 1));
}

void UserUnlockFootholdData::PayToFoothold(std::int64_t amount) {
    if (IsAlreadyFullPaid()) return;
    // Takes no more than is left: with 20 remaining, a payment of 50 adds 20.
    _entity.AmountPaid += std::min(amount, RemainingPrice());
    MarkDirty();
}

void UserUnlockFootholdData::UnlockFoothold() {
    GlobalEventSystem::SendMessage(EventUnlockFoothold{Id()});
    OnUnlockFoothold.Emit();
}

float UserUnlockFootholdData::VisualFillAmount() const {
    const std::int64_t price = Price();
    // With 60 paid, 10 frozen and a price of 200 this gives 0.25. A free pad shows as full, which
    // also avoids dividing by zero.
    return price > 0 ? static_cast<float>(AmountPaid() - _frozenAmount) / static_cast<float>(price) : 1;
}

} // namespace velmora
