/*
 * Runs a guest's stay as one routine: perhaps a room service request first, then the furniture,
 * the tip and the dirt left behind. While a request is open, RoomServiceRoutine waits on
 * _roomServiceFulfilled, which is set from the other side by the delivery that OnEnterServiceZone
 * starts. A stay ends either at the end of UseFacilityRoutine or through CancelUsingFacility, and
 * both free the room and send the guest on. _roomServiceItemType marks an open request, and
 * whoever closes it must tell the stage before ResetRoomService forgets the rack.
 */
#include "game/hotel/rooms/GuestRoom.h"

#include "engine/core/Random.h"
#include "engine/render/Tilemap.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/AudioManager.h"
#include "game/foundation/Consts.h"
#include "game/foundation/ServerTime.h"
#include "game/hotel/facilities/Foothold.h"
#include "game/hotel/facilities/RoomServiceItemRack.h"
#include "game/hotel/rooms/CheckInFurniture.h"
#include "game/hotel/rooms/IsometricArea.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/StockItem.h"
#include "game/hotel/units/VipUnit.h"
#include "game/progression/StatSystem.h"
#include "game/progression/UnlockConditionSystem.h"
#include "game/save/UserData.h"
#include "game/stage/Stage.h"
#include "game/widgets/HUDCanvas.h"
#include "game/widgets/HUDOrderingIndicator.h"

namespace velmora {

namespace {

constexpr float DeliveryDuration = 0.4F;
constexpr float PauseBeforeServiceTip = 0.2F;
// Both ranges hold a lowest and a highest value, not a point. They are distances from the spot on
// the edge, as they scale unit vectors.
constexpr Vec2 TipRangeAlongEdge{-0.5F, 0.4F};
constexpr Vec2 TipRangeInwards{0.1F, 2};

// The interval counts from the later of entering the stage and the last service. After entering at
// 10:00 and a service at 10:05, it runs from 10:05, so coming back to a stage also starts the wait
// anew.
bool IsRoomServiceDue(const Stage& stage) {
    const UserStageData& record = stage.Record();
    const DateTime last(std::max(record.LastStageEnteredTimeTicks(), record.LastRoomServiceFulfilledTimeTicks()));
    return record.IsRoomServiceAvailable() && !stage.IsWaitingRoomService() &&
           ServerTime::Now() - last >= TimeSpan::FromMinutes(Consts::RoomServiceIntervalMinutes) &&
           UnlockConditionSystem::IsUnlock(ConditionType::UnlockFoothold, Consts::SecondFeaturesUnlockFootholdId, {},
                                           Consts::DefaultStageId);
}

void CountRoomService() {
    UserData::GetFromMain<UserQuestData>().AddAchieved(DailyMissionType::Serve,
                                                       Consts::DailyMissionRoomServiceTargetName);
}

} // namespace

void GuestRoom::CheckIn(GuestUnit& ownerUnit) {
    // Only reserves the room, which closes it to others; the stay itself starts with BeginStay.
    _ownerUnit = ownerUnit;
}

void GuestRoom::BeginStay(GuestUnit& guestUnit) {
    _stayRoutine = StartRoutine(UseFacilityRoutine(guestUnit));
}

Routine GuestRoom::UseFacilityRoutine(Ref<GuestUnit> guestUnit) {
    // The reservation may be gone by the time the routine runs, and then there is no stay.
    if (!_ownerUnit) co_return;
    co_await NextFrame();

    // Without a rack the guest goes straight to the furniture.
    if (const auto rack = PickRoomServiceRack(*guestUnit)) co_await RoomServiceRoutine(guestUnit, rack);
    co_await guestUnit->MoveToTargetRoutine(CheckInTargetFurniture().UnitCheckInPlaceHolder());
    co_await CheckInTargetFurniture().AnimateOnCheckIn(guestUnit);
    if (exitPlaceHolder)
        co_await guestUnit->JumpToTargetRoutine(exitPlaceHolder->Position(),
                                                {.duration = 0.15F, .jumpPower = 0.03F, .ease = Ease::Linear});

    const std::int64_t tip =
        StatSystem::GetValueToLong(StatType::RoomTip, RoomTipAmountStatParam{UserRoomData().GetTip()});
    guestUnit->ShowHappiness();
    co_await guestUnit->BurstTipsRoutine(tip, GetTipPositionInTilemap());

    // The room is given up before the dirt is signalled, so listeners find it both free and dirty.
    // There is no wait in between in which another guest could check in.
    _ownerUnit = nullptr;
    SetAllFurnitureDirty();
    guestUnit->ChooseNextFacility();
}

// Needs an owner, as the guest is used without a test. The room is free even when the early return
// leaves the guest in line.
void GuestRoom::CancelUsingFacility() {
    const Ref<GuestUnit> guest = std::exchange(_ownerUnit, {});
    if (!guest->IsAssigned()) return;

    guest->CancelMoveRoutineImmediately();
    // Stopping the routine here skips its tip and its dirt, so an eviction adds neither.
    _stayRoutine.Stop();
    CheckInTargetFurniture().CancelAnimation();
    // Once an item has been taken over, the request is already closed and there is nothing to
    // withdraw.
    if (_roomServiceItemType) {
        _stage->CancelRoomService(this, _targetRoomServiceItemRack);
        ResetRoomService();
    }
    // The routine may have been stopped between raising the hand and lowering it.
    guest->GetAnimalModel().SetIsWavingHand(false);
    guest->ChooseNextFacility();
}

Ref<RoomServiceItemRack> GuestRoom::PickRoomServiceRack(const GuestUnit& guest) const {
    // VIP guests and the VIP room never ask for service.
    if (dynamic_cast<const VipUnit*>(&guest) || !IsRoomServiceDue(*_stage) || IdTag() == _stage->VipRoomId()) return {};

    auto racks = _stage->GetAllStageDrivenList<RoomServiceItemRack>();
    std::erase_if(racks, [](const auto& rack) { return !rack->IsUnlocked(); });
    return racks.empty() ? nullptr : Random().Pick(racks);
}

Routine GuestRoom::RoomServiceRoutine(Ref<GuestUnit> guest, Ref<RoomServiceItemRack> rack) {
    _roomServiceItemType = rack->ItemType();
    _targetRoomServiceItemRack = rack;
    // Left over from an earlier service, a true flag would end the wait below at once.
    _roomServiceFulfilled = false;
    // The stage hears of the request before the guest walks to the door, but the foothold opens
    // only on arrival.
    _stage->RequestRoomService(this, rack);
    co_await guest->MoveToTargetRoutine(roomServiceUnitHolder);

    roomServiceFoothold->Object().SetActive(true);
    guest->GetAnimalModel().SetIsWavingHand(true);
    _hudOrderingIndicator = HUDCanvas::SpawnHud<HUDOrderingIndicator>(roomServiceHudPlaceHolder->Position());
    // The request goes on even when no indicator was spawned.
    if (_hudOrderingIndicator) _hudOrderingIndicator->SetItems({{rack->ItemType(), 1}});
    AudioManager::PlaySfx("ServiceBell", nullptr, AudioType::SfxUI);
    co_await WaitUntil([this] { return _roomServiceFulfilled; });

    AudioManager::PlaySfx("Success", nullptr, AudioType::SfxUI);
    CountRoomService();
    guest->GetAnimalModel().SetIsWavingHand(false);
    co_await WaitForSeconds(PauseBeforeServiceTip);

    const RoomServiceTipAmountStatParam roomTip{UserRoomData().GetTip()};
    guest->ShowHappiness();
    co_await guest->BurstTipsRoutine(StatSystem::GetValueToLong(StatType::RoomServiceTip, roomTip));
}

void GuestRoom::OnEnterServiceZone(AnimalUnit& unit) {
    const Ref<CarrySlot> slot = unit.GetCarrySlot();
    if (!_roomServiceItemType || !slot || !slot->Any(*_roomServiceItemType)) return;

    // Taken before the pop, which may change what is on top.
    const Vec3 from = slot->TopTransform().Position();
    const Ref<StockItem> item = slot->PopItemOrNull(*_roomServiceItemType);
    item->Object().SetParent(&Object());
    const auto handOver = [this, item] {
        ResourceService::Destroy(item);
        _roomServiceFulfilled = true;
        CountRoomService();
    };
    StartRoutine(slot->ItemMoveRoutine(from, roomServiceUnitHolder, item, handOver, DeliveryDuration));

    // The rack must be passed on before the reset clears it. Resetting now, while the item is
    // still moving, keeps a second unit from delivering for the same request.
    _stage->FulfillRoomService(this, _targetRoomServiceItemRack);
    ResetRoomService();
}

// Leaves _roomServiceFulfilled alone, since after a delivery the guest's routine is still waiting
// for it.
void GuestRoom::ResetRoomService() {
    if (_hudOrderingIndicator) HUDCanvas::DespawnHud(std::exchange(_hudOrderingIndicator, {}));
    _roomServiceItemType.reset();
    _targetRoomServiceItemRack = nullptr;
    roomServiceFoothold->Object().SetActive(false);
}

Vec3 GuestRoom::GetTipPositionInTilemap() const {
    if (!isometricAreas.empty()) return {Random().Pick(isometricAreas)->GetRandomPositionInIsometricArea2D(), 0};

    // From the place on the floor's lower right edge that lies straight in front of the guest's furniture.
    const Vec2 corner = tilemap->CellToWorld(tilemap->CellBounds().min);
    const Vec2 place = CheckInTargetFurniture().UnitCheckInPlaceHolder().Position2D();
    // Keeps the cell offset along the edge and drops the one across it: a place 3 cells along and
    // 2 inwards from the corner gives (3, 0).
    const Vec2 onEdge = corner + CellToPlane({PlaneToCell(place - corner).x, 0});
    const float along = Random().Range(TipRangeAlongEdge.x, TipRangeAlongEdge.y);
    const float inwards = Random().Range(TipRangeInwards.x, TipRangeInwards.y);
    // Slides along the edge, then moves from it towards the furniture by at least 0.1, so tips
    // stay on the furniture's side.
    return {onEdge + Normalized(onEdge - corner) * along + Normalized(place - onEdge) * inwards, 0};
}

} // namespace velmora
