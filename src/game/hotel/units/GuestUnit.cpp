/*
 * Drives a guest's life in the hotel: a walk to its room, visits to facility rooms, and the way
 * out. The room's stay begins when the guest arrives; each later call of ChooseNextFacility either
 * puts it in a facility's line or starts the exit. The choice rests on the room's area, the number
 * of visits and the last room visited, which OnEnable clears because guests are pooled.
 * EnterFurniture and LeaveFurniture are a pair that moves the guest between the furniture's
 * drawing order and the stage's.
 */
#include "game/hotel/units/GuestUnit.h"

#include "draw_order/IsometricOrderBinder.h"
#include "engine/core/Random.h"
#include "engine/path/PathFollower.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AnimalModel.h"
#include "game/foundation/Consts.h"
#include "game/hotel/facilities/FacilityRoom.h"
#include "game/hotel/facilities/HotelCounter.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/MovementController.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "game/stage/Stage.h"

namespace velmora {

VELMORA_COMPONENT(GuestUnit);

namespace {

/// Behind whatever of the furniture covers the guest, which has order 0 or more on the same layer.
constexpr int OrderInFurniture = -1;

} // namespace

void GuestUnit::OnEnable() {
    _roomAreaId.reset();
    _visitedFacilityCount = 0;
    _lastVisitedFacilityRoom = nullptr;
    GetCarrySlot()->RemoveAll();
}

void GuestUnit::AssignToRoom(GuestRoom& targetGuestRoom) {
    _roomAreaId = targetGuestRoom.AreaId();
    MoveToTarget(targetGuestRoom.RoomServiceUnitHolder(),
                 {.onArrived = [this, room = Ref(targetGuestRoom)] { room->BeginStay(*this); }});
}

void GuestUnit::ChooseNextFacility() {
    if (const Ref<FacilityRoom> room = PickFacilityRoom())
        VisitFacilityRoom(*room);
    else
        StartRoutine(Exit());
}

void GuestUnit::VisitFacilityRoom(FacilityRoom& room) {
    room.GetWaitingUnitQueue().EnqueueUnit(*this);
    _lastVisitedFacilityRoom = room;
    ++_visitedFacilityCount;
}

// The first draw decides for the guest's own area; only when it fails does a second draw decide
// for the common area. If the two constants were 0.5 and 0.4, half the calls would try the own
// area, 0.5 * 0.4 = 0.2 the common one, and the other 0.3 would return empty, which sends the
// guest home.
Ref<FacilityRoom> GuestUnit::PickFacilityRoom() const {
    if (_visitedFacilityCount >= Consts::MaxFacilityVisitCount) return {};
    const bool staysInOwnArea = Random().Value() < Consts::AssignedAreaFacilityUseProbability;
    if (!staysInOwnArea && Random().Value() >= Consts::CommonAreaFacilityUseProbability) return {};
    const SOTag area = staysInOwnArea ? _roomAreaId.value_or(SOTag()) : SOTag(CommonAreaId);

    auto rooms = _stage->GetAllStageDrivenListIncludeSubclass<FacilityRoom>();
    // Leaves out the room visited last, so a guest never picks the same room twice in a row, and
    // full lines, because EnqueueUnit would ignore the guest.
    std::erase_if(rooms, [&](const Ref<FacilityRoom>& room) {
        return !room->IsUnlocked() || !room->IsActiveAndEnabled() || room == _lastVisitedFacilityRoom ||
               room->AreaId() != area || room->IsQueueFull();
    });
    return rooms.empty() ? nullptr : Random().Pick(rooms);
}

Routine GuestUnit::Exit() {
    const Ref<HotelCounter> counter = _stage->TryGetStageDriven<HotelCounter>();
    if (!counter) co_return;

    co_await MoveToTargetRoutine(counter->Entrance());
    // The callback is moved out before it runs, so the pooled object does not keep it for its next
    // guest.
    if (const auto onExit = std::exchange(OnExit, {})) onExit();
    ResourceService::Destroy(*this);
}

void GuestUnit::EnterFurniture(Transform& holder) {
    Object().SetParent(&holder.Object());
    drawOrderBinder->SetEnabled(false);
    drawOrderBinder->GetSortingGroup().SetSortingLayer(SortingLayer::Particle);
    drawOrderBinder->GetSortingGroup().SetSortingOrder(OrderInFurniture);
}

void GuestUnit::LeaveFurniture() {
    // Until the next sort, the guest is drawn where the furniture is.
    SortingGroup& group = drawOrderBinder->GetSortingGroup();
    // Must come before the new parent is set below, because the order is looked up through the
    // furniture that is still the parent.
    if (const Ref<SortingGroup> furniture = Object().Parent()->GetComponentInParent<SortingGroup>())
        group.SetSortingOrder(furniture->SortingOrder());
    group.SetSortingLayer(SortingLayer::Default);
    drawOrderBinder->SetEnabled(true);

    Object().SetParent(&_stage->Object());
    // Local scale is relative to the parent, so it is reset only once the stage is the parent.
    GetTransform().SetLocalScale(1);
}

} // namespace velmora
