#include "playtest/checks/CashAudit.h"

#include "game/hotel/money/Bill.h"
#include "game/save/UserData.h"
#include "game/widgets/PopupManager.h"
#include "playtest/Hotel.h"

namespace velmora {
namespace {

std::int64_t PaidIntoPads(const UserStageData& hotel) {
    std::int64_t total = 0;
    for (const auto* pad : hotel.GetUnlockFootholdDataList()) total += pad->AmountPaid();
    return total;
}

/// What lies in the hotel and has been paid into its pads.
std::int64_t Held(const Stage& stage) {
    std::int64_t total = PaidIntoPads(stage.Record());
    for (const Ref<Bill>& bill : stage.Object().GetComponentsInChildren<Bill>()) total += bill->GetBillData().Amount;
    return total;
}

/// The same, as the save holds it, of a hotel that no scene shows.
std::int64_t HeldInSave(const UserStageData& hotel) {
    std::int64_t total = PaidIntoPads(hotel);
    for (const auto& [id, amount] : hotel.BillStackAmounts()) total += amount;
    for (const LooseBill& bill : hotel.LooseBills()) total += bill.Amount;
    return total;
}

/// All the cash that there is, less all that guests have brought.
std::int64_t Surplus(const Stage& stage) {
    return Hotel::Cash() - Bill::TotalIssued() + Held(stage);
}

} // namespace

std::int64_t CashAudit::HotelCash() {
    const Ref<Stage> stage = Stage::Instance();
    if (!stage) return 0;
    // While a prestige's iris closes, the old scene plays on in a retired copy of the hotel, which is not saved.
    const UserStageData& saved = UserData::Main().CurrentStage();
    return Hotel::Cash() + (&stage->Record() == &saved ? Held(*stage) : HeldInSave(saved));
}

void CashAudit::NotePopups() {
    if (PopupManager::IsAnyOpenPopup()) _wasPopupOpen = true;
    const Ref<Stage> stage = Stage::Instance();
    if (stage && stage != _wokenStage) NoteWake(*stage);
}

void CashAudit::NoteWake(Stage& stage) {
    // Nothing in the new scene has moved yet, so all that it holds came from the save.
    const bool isPrestige = stage.StageId() == _wokenStageId && stage.Record().PrestigeCount() > _wokenPrestigeCount;
    if (const std::int64_t held = Held(stage); isPrestige && held != 0)
        _wakeFault =
            fmt::format("Cash is not conserved: {:+} out of nowhere in {} after its prestige", held, stage.StageId());
    _wokenStage = stage;
    _wokenStageId = stage.StageId();
    _wokenPrestigeCount = stage.Record().PrestigeCount();
}

std::optional<std::string> CashAudit::Look() {
    if (auto fault = std::exchange(_wakeFault, std::nullopt)) return fault;
    const Ref<Stage> last = std::exchange(_stage, Hotel::IsReady() ? Stage::Instance() : nullptr);
    if (!_stage) return {};

    const std::int64_t before = std::exchange(_surplus, Surplus(*_stage));
    // A popup may grant its reward as its closing ends, in the second after the one in which it was last open.
    const bool wasPopupOpen = std::exchange(_wasPopupOpen, false);
    const bool mayHaveBeenRewarded = std::exchange(_wasPopupOpenBefore, wasPopupOpen) || wasPopupOpen;
    if (Hotel::Cash() < 0) return fmt::format("The cash is at {}", Hotel::Cash());
    if (last != _stage || _surplus == before || (_surplus > before && mayHaveBeenRewarded)) return {};
    return fmt::format("Cash is not conserved: {:+} out of nowhere", _surplus - before);
}

} // namespace velmora
