/*
 * Brings guests in and turns them into paying room owners. SpawnRoutine fills the entrance line
 * and on every frame moves guests on to the lines that are served. Each worker runs a
 * ReceptionRoutine that reserves a room, fills the gauge, then bills the guest and assigns the
 * room. The player serves the first cashier's line until a cashier is hired. The fill is kept in
 * the cashier, so a cancelled reception keeps its progress but gives its room back.
 */
#include "game/hotel/facilities/HotelCounter.h"

#include "engine/animation/SpriteLibrary.h"
#include "engine/core/Time.h"
#include "engine/path/PathFollower.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/AudioManager.h"
#include "game/effects/CostumeChanger.h"
#include "game/foundation/CommonExtends.h"
#include "game/foundation/Timer.h"
#include "game/hotel/facilities/Foothold.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/hotel/staff/QueueWorkerUnit.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "game/progression/UnlockConditionBehaviour.h"
#include "game/save/UserData.h"
#include "game/services/InAppReviewManager.h"
#include "game/stage/Stage.h"
#include "game/widgets/HUDWaitingIndicator.h"
#include "game/widgets/ToastMessage.h"

namespace velmora {

VELMORA_COMPONENT(HotelCounter);

namespace {

constexpr char GuestAddress[] = "Prefabs/Common/AnimalUnit/GuestUnit";
constexpr char HapticKey[] = "HotelCounter";
constexpr float FirstGuestDelay = 2;
constexpr int LongestSpawnInterval = 12;
constexpr int ShortestSpawnInterval = 2;
constexpr int RoomsForShortestInterval = 15;
/// Once the counter has seen this many rooms, it keeps its pace until the stage is entered again.
constexpr int RoomsForSteadyPace = 10;
constexpr float PauseBetweenGuests = 0.5F;
constexpr float PadRetireDuration = 0.3F;

void AlertThatNoRoomIsClean(HUDWaitingIndicator& indicator) {
    constexpr float ShakeDuration = 1.7F;
    constexpr Shake Sideways{.strength = {10, 0, 0}, .vibrato = 7, .randomness = 0};

    ToastMessage::Spawn("CleanRoomAlert");
    indicator.PlayShake(ShakeDuration, Sideways);
}

} // namespace

int HotelCounter::GetSpawnInterval(int guestRoomCount) {
    // Blends linearly from 12 seconds without rooms to 2 seconds with 15, rounded down: 4 rooms
    // give (12 * 11 + 2 * 4) / 15 = 9. Without the cap, 20 rooms would give a negative interval.
    const int rooms = std::min(guestRoomCount, RoomsForShortestInterval);
    return (LongestSpawnInterval * (RoomsForShortestInterval - rooms) + ShortestSpawnInterval * rooms) /
           RoomsForShortestInterval;
}

void HotelCounter::OnEnable() {
    interactableZone->OnStayZone.Connect(*this, &HotelCounter::OnStayZone);
    interactableZone->OnExitZone.Connect(*this, &HotelCounter::OnExitZone);
}

void HotelCounter::OnDisable() {
    interactableZone->OnStayZone.Disconnect(*this);
    interactableZone->OnExitZone.Disconnect(*this);
}

void HotelCounter::OnInitComplete() {
    _guestRooms = _stage->GetAllStageDrivenList<GuestRoom>();
    for (const Ref<QueueWorkerUnit>& cashier : cashiers)
        cashier->OnUnlockAction.Connect(*this, [this, cashier] { AddCashier(*cashier); });
}

void HotelCounter::OnStart() {
    cashiers.front()->WaitingIndicator();
    StartRoutine(SpawnRoutine());
}

void HotelCounter::AddCashier(QueueWorkerUnit& cashier) {
    // The player has to let go before the cashier starts, or both could serve the same guest and
    // fill the same gauge.
    CancelPlayerReception();
    _hiredCashiers.emplace_back(cashier);
    StartRoutine(ReceptionRoutine(cashier, cashier));
    // The retiring pad has its zone switched off, so a later hire returns here and neither the
    // shrinking nor the review request runs again.
    if (!workFoothold->CanInteraction()) return;

    StartRoutine(workFoothold->CoDisableInteractionProcess(PadRetireDuration));
    StartRoutine(RequestReviewRoutine());
}

Routine HotelCounter::RequestReviewRoutine() {
    auto& profile = UserData::GetFromMain<UserProfileData>();
    if (profile.IsWrittenReview()) co_return;
    // Set before the wait, so a routine that is cut short during the delay doesn't lead to a
    // second request.
    profile.SetIsWrittenReview(true);
    co_await WaitForSeconds(PadRetireDuration);
    InAppReviewManager::Instance()->StartReviewRequest();
}

Routine HotelCounter::SpawnRoutine() {
    Timer timer(FirstGuestDelay);
    int roomCount = 0;
    while (true) {
        // The timer stands still while the entrance line is full, so a guest is spawned only when
        // there is a place for it.
        if (!entranceUnitQueue->IsFull()) timer.Update(Time::Delta());
        if (timer.IsTimeOut()) {
            entranceUnitQueue->EnqueueUnit(SpawnGuest());
            // Counted again at each spawn until the count reaches 10. The interval then stays at
            // what that count gave, such as 5 seconds for 10 rooms or 4 for 12.
            if (roomCount < RoomsForSteadyPace)
                roomCount = static_cast<int>(std::ranges::count_if(_guestRooms, &GuestRoom::IsOpen));
            timer = Timer(static_cast<float>(GetSpawnInterval(roomCount)));
        }
        SpreadGuestsOverLines();
        co_await NextFrame();
    }
}

GuestUnit& HotelCounter::SpawnGuest() {
    GuestUnit& guest = *ResourceService::Instantiate<GuestUnit>(GuestAddress, _stage);

    // Must keep the order of guestCostumeInfos, because the index drawn from these weights looks
    // up the costume there.
    std::vector<float> chances;
    for (const GuestCostumeInfo& costume : guestCostumeInfos) chances.push_back(costume.GuestCostumeChance);
    CostumeChanger& dresser = guest.GetAnimalModel().GetCostumeChanger();
    dresser.ChangeSpriteLibrary(Random().Pick(guestUnitLibs));
    dresser.ChangeCostume(guestCostumeInfos.at(CommonExtends::GetRandomIndexByProportion(chances)).GuestCostumeName);

    guest.GetPathFollower().Teleport(entrance->Position());
    guest.OnInit(*_stage);
    return guest;
}

/// Each guest takes the shortest line that is served, and of equal ones the first.
void HotelCounter::SpreadGuestsOverLines() {
    while (!entranceUnitQueue->IsEmpty()) {
        WaitingUnitQueue* shortest = nullptr;
        for (const Ref<QueueWorkerUnit>& cashier : cashiers) {
            // Before the first hire only the front line counts, as the player serves no other and
            // guests elsewhere would wait for nobody.
            const bool isServed =
                _hiredCashiers.empty() ? cashier == cashiers.front() : std::ranges::count(_hiredCashiers, cashier) > 0;
            WaitingUnitQueue& line = cashier->GetWaitingUnitQueue();
            // The strict comparison settles ties for the earlier line. With 3, 2 and 2 waiting,
            // the next guest joins the second line and the one after that the third.
            if (isServed && !line.IsFull() && (!shortest || line.WaitingUnitCount() < shortest->WaitingUnitCount()))
                shortest = &line;
        }
        // All served lines are full. The guests stay at the entrance, and the next frame tries
        // again.
        if (!shortest) return;
        shortest->EnqueueUnit(*entranceUnitQueue->DequeueUnit());
    }
}

void HotelCounter::OnStayZone(AnimalUnit& unit) {
    if (!unit.IsPlayer() || !_hiredCashiers.empty()) return;
    // Unlike a mere refusal to start, this also ends a reception under way. Stay signals keep
    // coming, so work resumes once the player slows down inside the zone.
    if (unit.IsRunning()) return CancelPlayerReception();
    // Without this check every fixed step would start another ReceptionRoutine.
    if (_playerReception.worker) return;

    cashiers.front()->WaitingIndicator()->PlayScaleImpact();
    _playerReception.worker = unit;
    _playerReception.routine = StartRoutine(ReceptionRoutine(unit, cashiers.front()));
}

void HotelCounter::OnExitZone(AnimalUnit& unit) {
    if (!unit.IsPlayer()) return;
    CancelPlayerReception();
    cashiers.front()->WaitingIndicator()->PlayScaleReset();
}

/// The gauge keeps its fill.
void HotelCounter::CancelPlayerReception() {
    // Takes the state and clears it in one step, so a repeated call finds no worker and returns.
    const PlayerReception reception = std::exchange(_playerReception, {});
    if (!reception.worker) return;

    reception.routine.Stop();
    reception.worker->GetAnimalModel().StopHaptic(HapticKey);
    reception.worker->GetAnimalModel().SetIsWorking(false);
    const Ref<GuestUnit> guest = cashiers.front()->GetWaitingUnitQueue().PickUnit();
    // The reference outlives a finished reception, so the room is released only if the guest at
    // the head of the line still owns it. A guest who has already left the line with the room
    // keeps it.
    if (reception.room && reception.room->OwnerUnit() == guest) reception.room->CheckOut();
}

Routine HotelCounter::ReceptionRoutine(Ref<AnimalUnit> worker, Ref<QueueWorkerUnit> cashier) {
    const WaitingUnitQueue& line = cashier->GetWaitingUnitQueue();
    // Allows one alert per stay of the player, and only when the first guest of that stay finds no
    // room. Hired cashiers never raise it.
    bool isAlertDue = worker->IsPlayer();
    while (true) {
        co_await WaitUntil([&] { return line.IsWaitingUnit() && line.PickUnit()->IsReached(); });

        Ref<GuestRoom> room;
        while (!(room = FindFreeRoom())) {
            if (std::exchange(isAlertDue, false)) AlertThatNoRoomIsClean(*cashier->WaitingIndicator());
            co_await NextFrame();
        }
        isAlertDue = false;
        // Reserved before the gauge fills, so that no other cashier gives the room away in the
        // meantime.
        room->CheckIn(*line.PickUnit());
        // CancelPlayerReception needs this to release the room if the player walks off.
        if (worker->IsPlayer()) _playerReception.room = room;

        co_await FillGaugeRoutine(worker, cashier);
        FinishReception(*cashier, *room);
        co_await WaitForSeconds(PauseBetweenGuests);
    }
}

Routine HotelCounter::FillGaugeRoutine(Ref<AnimalUnit> worker, Ref<QueueWorkerUnit> cashier) {
    const float workSpeed = worker->IsPlayer() ? 1 : cashier->WorkSpeed();
    const Ref<HUDWaitingIndicator> indicator = cashier->WaitingIndicator();
    if (worker->IsPlayer()) indicator->PlayScaleImpact();

    AnimalModel& model = worker->GetAnimalModel();
    model.SetIsWorking(true);
    // At work speed 2 a full reception takes 1 second. The haptic is timed for an empty gauge, so
    // a resumed one fills sooner and has to stop it explicitly below.
    model.PlayHaptic(HapticKey, ReceptionDuration / workSpeed);
    while (cashier->FillAmount < 1) {
        cashier->FillAmount += Time::Delta() * workSpeed / ReceptionDuration;
        indicator->SetFill(cashier->FillAmount);
        co_await NextFrame();
    }
    model.StopHaptic(HapticKey);
    model.SetIsWorking(false);
}

void HotelCounter::FinishReception(QueueWorkerUnit& cashier, GuestRoom& room) {
    // Emptied even when the guest has lost the room, so receiving that guest again takes a whole
    // gauge.
    cashier.FillAmount = 0;
    cashier.WaitingIndicator()->SetFill(0);
    cashier.WaitingIndicator()->PlayScaleReset();

    // A guest who has lost the room meanwhile, to the VIP or to an upgrade, stays in line and is received again.
    WaitingUnitQueue& line = cashier.GetWaitingUnitQueue();
    if (room.OwnerUnit() != line.PickUnit()) return;

    billStack->CreateBillAndPush(cashier.GetTransform().Position(), room.GetCharge());
    line.DequeueUnit()->AssignToRoom(room);
    AudioManager::PlaySfx("PickingUpKeys", &GetTransform());
}

Ref<GuestRoom> HotelCounter::FindFreeRoom() const {
    // Takes the first match in the stage's list order, so earlier rooms fill up first.
    const auto found = std::ranges::find_if(
        _guestRooms, [](const Ref<GuestRoom>& room) { return room->IsOpen() && room->CanCheckIn(); });
    return found == _guestRooms.end() ? nullptr : *found;
}

} // namespace velmora
