#pragma once

#include "engine/scene/Asset.h"
#include "game/stage/StageDrivenBehavior.h"

namespace velmora {

class AnimalUnit;
class BillStack;
class GuestRoom;
class GuestUnit;
class InteractableZone;
class QueueWorkerUnit;
class WaitingUnitQueue;
class WorkFoothold;
struct SpriteLibraryAsset;

struct GuestCostumeInfo {
    std::string GuestCostumeName;
    /// A relative weight.
    float GuestCostumeChance = 1;
};
BOOST_DESCRIBE_STRUCT(GuestCostumeInfo, (), (GuestCostumeName, GuestCostumeChance))

/// The reception. It lets guests in, lines them up, and gives each a room for its charge. The player does the work
/// until the first cashier is hired.
class HotelCounter final : public StageDrivenBehavior {
public:
    /// The seconds of one reception at work speed 1.
    static constexpr float ReceptionDuration = 2;

    /// The seconds between two guests.
    static int GetSpawnInterval(int guestRoomCount);

    /// Where guests arrive and leave.
    Transform& Entrance() const { return *entrance; }
    bool IsWorking() const { return !_hiredCashiers.empty() || _playerReception.routine.IsRunning(); }

    const std::vector<Ref<QueueWorkerUnit>>& Cashiers() const { return cashiers; }
    WaitingUnitQueue& EntranceUnitQueue() const { return *entranceUnitQueue; }
    WorkFoothold& GetWorkFoothold() const { return *workFoothold; }
    BillStack& GetBillStack() const { return *billStack; }

private:
    /// The player's stay at the counter, and the room that was last reserved in it.
    struct PlayerReception {
        Ref<AnimalUnit> worker;
        RoutineHandle routine;
        Ref<GuestRoom> room;
    };

    void OnEnable() override;
    /// Before anything starts, so that it hears of every cashier that comes back to work, in whatever order they start.
    void OnInitComplete() override;
    void OnStart() override;
    void OnDisable() override;

    void AddCashier(QueueWorkerUnit& cashier);
    Routine RequestReviewRoutine();

    Routine SpawnRoutine();
    GuestUnit& SpawnGuest();
    void SpreadGuestsOverLines();

    void OnStayZone(AnimalUnit& unit);
    void OnExitZone(AnimalUnit& unit);
    void CancelPlayerReception();

    /// The worker is the player or the cashier itself.
    Routine ReceptionRoutine(Ref<AnimalUnit> worker, Ref<QueueWorkerUnit> cashier);
    Routine FillGaugeRoutine(Ref<AnimalUnit> worker, Ref<QueueWorkerUnit> cashier);
    void FinishReception(QueueWorkerUnit& cashier, GuestRoom& room);
    Ref<GuestRoom> FindFreeRoom() const;

    std::vector<Asset<SpriteLibraryAsset>> guestUnitLibs;
    std::vector<GuestCostumeInfo> guestCostumeInfos;
    Ref<BillStack> billStack;
    /// The player serves the line of the first.
    std::vector<Ref<QueueWorkerUnit>> cashiers;
    Ref<Transform> entrance;
    Ref<InteractableZone> interactableZone;
    Ref<WaitingUnitQueue> entranceUnitQueue;
    Ref<WorkFoothold> workFoothold;

    std::vector<Ref<GuestRoom>> _guestRooms;
    std::vector<Ref<QueueWorkerUnit>> _hiredCashiers;
    PlayerReception _playerReception;

    BOOST_DESCRIBE_CLASS(HotelCounter, (StageDrivenBehavior), (), (),
                         (guestUnitLibs, guestCostumeInfos, billStack, cashiers, entrance, interactableZone,
                          entranceUnitQueue, workFoothold))
};

} // namespace velmora
