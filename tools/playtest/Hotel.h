#pragma once

#include "game/hotel/rooms/GuestRoom.h"
#include "game/stage/Stage.h"

namespace velmora {

class QueueWorkerUnit;

/// What the player and the checks want to know of the game. Nothing here changes it.
namespace Hotel {

/// Whether a stage has been entered and is not about to be replaced. The rest needs that.
bool IsReady();
/// False while the joystick is off or something lies over it.
bool CanSteer();

std::int64_t Cash();
bool HasFreeRoom();
/// Whether the guest at the head of the cashier's line has a room that it has not been sent to yet.
bool IsRoomReservedAt(const QueueWorkerUnit& cashier);

bool IsPaid(std::string_view stageId, std::string_view footholdId);
/// Whether every pad of the stage has been paid since its last prestige.
bool IsFinished(std::string_view stageId);
int PrestigeCount(std::string_view stageId);

/// The rooms of a kind that have been built.
template <class T>
std::vector<Ref<T>> Open() {
    auto rooms = Stage::Instance()->GetAllStageDrivenListIncludeSubclass<T>();
    std::erase_if(rooms, [](const auto& room) { return !room->IsUnlocked(); });
    return rooms;
}

template <class T>
std::vector<Ref<T>> Hired() {
    auto workers = Stage::Instance()->GetAllStageDrivenListIncludeSubclass<T>();
    std::erase_if(workers, [](const auto& worker) { return worker->Level() == 0; });
    return workers;
}

} // namespace Hotel
} // namespace velmora
