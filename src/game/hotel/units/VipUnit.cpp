/*
 * Runs the VIP's visit: it takes over the VIP room, bursts tips on the way to bed, sleeps, and
 * leaves without visiting a facility. CheckIn prepares the room and calls AssignToRoom, which
 * starts the tips and the walk. The sleeping flag pauses the tips from arrival until
 * ChooseNextFacility.
 */
#include "game/hotel/units/VipUnit.h"

#include "draw_order/IsometricOrderBinder.h"
#include "engine/core/Time.h"
#include "engine/path/PathFollower.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/AudioManager.h"
#include "game/effects/CostumeChanger.h"
#include "game/foundation/Timer.h"
#include "game/hotel/rooms/CheckInFurniture.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/hotel/units/MovementController.h"
#include "game/stage/Stage.h"

namespace velmora {

VELMORA_COMPONENT(VipUnit);

namespace {

constexpr float ArrivalTipRate = 1.5F;
constexpr int ArrivalBillCount = 10;

} // namespace

void VipUnit::OnEnable() {
    GuestUnit::OnEnable();
    _isSleeping = false;
}

void VipUnit::CheckIn() {
    GuestRoom& room = *_stage->TryGetStageDriven<GuestRoom>(_stage->VipRoomId().Name);
    // A room that cannot take a guest is first freed of its user, if it has one, and then cleaned,
    // so that CheckIn finds it ready.
    if (!room.CanCheckIn()) {
        if (!room.IsEmpty()) room.CancelUsingFacility();
        room.SetAllFurnitureClean();
    }
    room.CheckIn(*this);
    AssignToRoom(room);
}

void VipUnit::AssignToRoom(GuestRoom& targetGuestRoom) {
    _roomAreaId = targetGuestRoom.AreaId();
    const float tip = static_cast<float>(targetGuestRoom.GetCharge()) * ArrivalTipRate;
    // The cast drops the fraction: a charge of 15 gives 22.5, so 22 is paid.
    BurstTips(static_cast<std::int64_t>(tip), ArrivalBillCount);
    StartRoutine(ScatterTipsRoutine());
    AudioManager::PlaySfx("PickingUpKeys", &GetTransform());

    const auto fallAsleep = [this, room = Ref(targetGuestRoom)] {
        _isSleeping = true;
        room->BeginStay(*this);
    };
    MoveToTarget(targetGuestRoom.CheckInTargetFurniture().UnitCheckInPlaceHolder(), {.onArrived = fallAsleep});
}

void VipUnit::ChooseNextFacility() {
    _isSleeping = false;
    StartRoutine(Exit());
}

Routine VipUnit::ScatterTipsRoutine() {
    Timer timer(TipBurstInterval, [this] { BurstTips(TipAmountPerBill); });
    // The loop has no end of its own. Sleep only withholds time from the timer, so the bursts
    // resume on the walk out.
    while (true) {
        if (!_isSleeping) timer.Update(Time::Delta());
        co_await NextFrame();
    }
}

} // namespace velmora
