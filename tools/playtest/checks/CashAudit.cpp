#include "playtest/checks/CashAudit.h"

#include "game/hotel/money/Bill.h"
#include "game/save/UserData.h"
#include "game/widgets/PopupManager.h"
#include "playtest/Hotel.h"

namespace velmora {
namespace {

/// All the cash that there is, less all that guests have brought.
std::int64_t Surplus(const Stage& stage) {
    std::int64_t total = Hotel::Cash() - Bill::TotalIssued();
    for (const auto* pad : stage.Record().GetUnlockFootholdDataList()) total += pad->AmountPaid();
    for (const Ref<Bill>& bill : stage.Object().GetComponentsInChildren<Bill>()) total += bill->GetBillData().Amount;
    return total;
}

} // namespace

void CashAudit::NotePopups() {
    if (PopupManager::IsAnyOpenPopup()) _mayHaveBeenRewarded = true;
}

std::optional<std::string> CashAudit::Look() {
    const Ref<Stage> last = std::exchange(_stage, Hotel::IsReady() ? Stage::Instance() : nullptr);
    if (!_stage) return {};

    const std::int64_t before = std::exchange(_surplus, Surplus(*_stage));
    const bool mayHaveBeenRewarded = std::exchange(_mayHaveBeenRewarded, false);
    if (Hotel::Cash() < 0) return fmt::format("The cash is at {}", Hotel::Cash());
    if (last != _stage || _surplus == before || (_surplus > before && mayHaveBeenRewarded)) return {};
    return fmt::format("Cash is not conserved: {:+} out of nowhere", _surplus - before);
}

} // namespace velmora
