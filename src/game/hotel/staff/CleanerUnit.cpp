/*
 * Keeps one dirty object as the cleaner's target, walks to it, waits until it is no longer dirty,
 * and then looks for the next. A target is found either by CheckTarget, when a room reports dirt
 * to an idle cleaner, or by ChooseNextTarget, which scans the rooms in charge at the unlock and
 * after each object. Both rely on TryTarget to set the object and its room together. A set
 * _targetObject is what IsWorking() reports, and so what gets WorkRoutine going again.
 */
#include "game/hotel/staff/CleanerUnit.h"

#include "engine/core/Log.h"
#include "engine/path/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/CostumeChanger.h"
#include "game/hotel/rooms/CleanableObject.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/hotel/units/MovementController.h"
#include "game/progression/UnlockConditionBehaviour.h"
#include "game/stage/Stage.h"

namespace velmora {

VELMORA_COMPONENT(CleanerUnit);

namespace {

bool IsAmongObjectsOf(const ICleanableRoom& room, const Ref<CleanableObject>& object) {
    return object && std::ranges::count(room.CleanableObjects(), object) > 0;
}

} // namespace

void CleanerUnit::OnWake() {
    OnChangeTargetingObjectCount.Connect(*animalModel, &AnimalModel::SetIsWorking);
}

void CleanerUnit::Init(const std::vector<Ref<ICleanableRoom>>& rooms) {
    // Leaves the signals of the former rooms first, so that a room no longer in charge cannot hand
    // out targets here.
    for (const auto& room : std::exchange(_rooms, {})) room->OnDirtinessChanged.Disconnect(*this);
    for (const auto& room : rooms) AddRoomInCharge(*room);
}

void CleanerUnit::AddRoomInCharge(ICleanableRoom& room) {
    if (std::ranges::count(_rooms, &room, &Ref<ICleanableRoom>::Get) == 0) _rooms.emplace_back(room);
    room.OnDirtinessChanged.Connect(*this, &CleanerUnit::CheckTarget);
}

void CleanerUnit::OnUnlock() {
    if (areaId.Name != CommonAreaId)
        for (const Ref<GuestRoom>& room : _stage->GetAllStageDrivenList<GuestRoom>())
            if (room->AreaId() == areaId) AddRoomInCharge(*room);
    // Looks for dirt that is already there, since its signal may have come before this cleaner was
    // listening.
    ChooseNextTarget();
    WorkerUnit::OnUnlock();
}

Routine CleanerUnit::WorkRoutine() {
    while (true) {
        while (IsWorking()) co_await CleanTargetRoutine();
        // This walk is not awaited, so a target that turns up on the way home ends the wait below
        // without the cleaner having to arrive first.
        MoveToTarget(*waitingPosition);
        co_await WaitUntil([this] { return IsWorking(); });
    }
}

/// The object cleans itself under a cleaner who has come for it.
Routine CleanerUnit::CleanTargetRoutine() {
    // An object that is gone counts as done, like one that is clean. The same test cuts the walk
    // short if either happens before the cleaner arrives.
    const auto isDone = [this] { return !_targetObject || !_targetObject->IsDirty(); };
    co_await MoveToTargetRoutine(_targetObject->UnitPlaceHolder(), {.cancelCondition = isDone});
    co_await WaitUntil(isDone);
    ChooseNextTarget();
}

void CleanerUnit::CheckTarget(ICleanableRoom& room, bool isDirty) {
    // The order matters: TryTarget overwrites the target, so it must not run for a busy cleaner.
    // Dirt passed over here is found later by ChooseNextTarget.
    if (!isDirty || IsWorking() || !TryTarget(room)) return;
    if (std::ranges::count(_rooms, &room, &Ref<ICleanableRoom>::Get) > 0) return;
    // It still cleans the object, and then looks over its own rooms from the first.
    Log::Error("[{}] {}에 해당하는 방을 찾지 못했습니다.", IdTag().Name, _targetObject->Object().Name());
    _targetRoom = nullptr;
}

void CleanerUnit::ChooseNextTarget() {
    const std::size_t present = std::ranges::find(_rooms, _targetRoom) - _rooms.begin();
    // An object that went with its room's old look leaves the rest of that room for later.
    const bool isTargetGone = present < _rooms.size() && !IsAmongObjectsOf(*_rooms[present], _targetObject);
    // With three rooms and the present one at index 1, the order is 1, 2, 0, or just 2, 0 when the
    // target is gone. Without a present room the index equals the size, and the modulo starts the
    // scan at 0.
    for (std::size_t turn = isTargetGone ? 1 : 0; turn < _rooms.size(); ++turn)
        if (TryTarget(*_rooms[(present + turn) % _rooms.size()])) return;
    _targetObject = nullptr;
    _targetRoom = nullptr;
}

// Takes the first dirty object in the room's own order. On failure the old target stays as it was,
// so ChooseNextTarget has to clear it itself.
bool CleanerUnit::TryTarget(ICleanableRoom& room) {
    if (!room.IsUnlocked()) return false;
    const auto objects = room.CleanableObjects();
    const auto dirty = std::ranges::find_if(objects, &CleanableObject::IsDirty);
    if (dirty == objects.end()) return false;
    _targetObject = *dirty;
    _targetRoom = room;
    return true;
}

} // namespace velmora
