/*
 * Answers questions about the running game from two sources: the live stage with its widgets, and
 * the main save's records, which can also be asked about a hotel that is not on stage. Both pad
 * queries go through PaidPads, so a stage without a record simply has nothing paid.
 */
#include "playtest/Hotel.h"

#include "engine/path/PathGrid.h"
#include "game/flow/GameManager.h"
#include "game/hotel/staff/QueueWorkerUnit.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "game/save/UserData.h"
#include "game/tables/FootholdTable.h"
#include "game/widgets/Joystick.h"
#include "game/widgets/LoadingPanel.h"
#include "game/widgets/PopupManager.h"

namespace velmora::Hotel {
namespace {

/// The save's own look-ups would create what is missing.
UserStageData* RecordOf(std::string_view stageId) {
    const auto& stages = UserData::Main().StageDataById();
    const auto found = stages.find(std::string(stageId));
    return found == stages.end() ? nullptr : found->second.get();
}

std::vector<UserUnlockFootholdData*> PaidPads(std::string_view stageId) {
    const UserStageData* record = RecordOf(stageId);
    if (!record) return {};
    // A copy, so that erasing the unpaid pads leaves the record's own list whole.
    auto pads = record->GetUnlockFootholdDataList();
    std::erase_if(pads, [](const auto* pad) { return !pad->IsAlreadyFullPaid(); });
    return pads;
}

} // namespace

bool IsReady() {
    // The stage is tested first, so the grid and the game manager are not touched before one
    // exists.
    return Stage::Instance() && PathGrid::Active()->IsScanned() &&
           !GameManager::Instance()->Object().GetComponentInChildren<LoadingPanel>();
}

bool CanSteer() {
    const Ref<Joystick> joystick = Joystick::Instance();
    return joystick && joystick->IsActiveAndEnabled() && joystick->IsActive() && !PopupManager::IsAnyOpenPopup();
}

std::int64_t Cash() {
    return UserData::GetCurrencyProvider(CurrencyType::Cash).GetAmount();
}

bool HasFreeRoom() {
    return std::ranges::any_of(Open<GuestRoom>(), &GuestRoom::CanCheckIn);
}

bool IsRoomReservedAt(const QueueWorkerUnit& cashier) {
    const Ref<GuestUnit> guest = cashier.GetWaitingUnitQueue().PickUnit();
    // A null guest must stop here, or it would match any room whose owner is null too.
    return guest && std::ranges::count(Open<GuestRoom>(), guest, &GuestRoom::OwnerUnit) > 0;
}

bool IsPaid(std::string_view stageId, std::string_view footholdId) {
    return std::ranges::count(PaidPads(stageId), footholdId, &UserUnlockFootholdData::Id) > 0;
}

bool IsFinished(std::string_view stageId) {
    // Compares counts, not ids: with 12 rows in the table for this stage, 11 paid pads are not
    // enough.
    return std::ssize(PaidPads(stageId)) ==
           std::ranges::count(FootholdTable::Instance(), stageId, &FootholdRow::StageId);
}

int PrestigeCount(std::string_view stageId) {
    const UserStageData* record = RecordOf(stageId);
    return record ? record->PrestigeCount() : 0;
}

} // namespace velmora::Hotel
