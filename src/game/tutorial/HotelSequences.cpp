// The lessons that lead the player through the first hotel with arrows and the camera.

#include "engine/path/PathFollower.h"
#include "game/foundation/GlobalEvents.h"
#include "game/hotel/facilities/HotelCounter.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/StockFacility.h"
#include "game/hotel/facilities/StockFacilityRoom.h"
#include "game/hotel/facilities/StockItemRack.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/money/UnlockFoothold.h"
#include "game/hotel/rooms/CleanableObject.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/save/UserData.h"
#include "game/stage/MainCamera.h"
#include "game/tutorial/TutorialSequences.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/tutorial/TutorialTool.h"

namespace velmora {
namespace {

/// How long something is shown before the lesson goes on.
constexpr float LookSeconds = 2;
/// Between one arrow and the next.
constexpr float PauseSeconds = 0.5F;
constexpr float FarewellSeconds = 0.4F;
/// The first guest hurries, because the player can only watch meanwhile.
constexpr float WatchedGuestHaste = 1 / 0.85F;
constexpr Vec2 FurnitureArrowStart{0, 0.3F};

template <class T>
Ref<T> Find(std::string_view tagName) {
    const Ref<TutorialTarget> target = SOTutorialTargetContainer::Instance().GetTarget(tagName);
    if (!target) throw std::runtime_error(fmt::format("No tutorial target has the tag {}", tagName));
    return target->GetComponent<T>();
}

Ref<PlayerUnit> ThePlayer() {
    return Find<PlayerUnit>("Player");
}

/// The pad behind the desk, since that is where the player has to stand.
Transform& CounterSpot() {
    return Find<HotelCounter>("HotelCounter")->GetWorkFoothold().GetTransform();
}

bool HasReceivedGuest(const GuestRoom& room) {
    // The room is reserved as the reception begins, and is given up again if the player walks off.
    return room.OwnerUnit() && room.OwnerUnit()->IsAssigned();
}

/// Gives the camera back, and with it the joystick, however the lesson ends: also when it is stopped or fails.
class HeldFocus {
public:
    explicit HeldFocus(FocusInfo focus) : _focus(std::move(focus)) {}
    HeldFocus(const HeldFocus&) = delete;
    HeldFocus& operator=(const HeldFocus&) = delete;
    ~HeldFocus() { _focus.Leave(); }

private:
    FocusInfo _focus;
};

/// Hurries a guest for as long as it lives, and gives it back its pace however the lesson ends.
class HastenedGuest {
public:
    explicit HastenedGuest(GuestUnit& guest) : _guest(guest), _usualSpeed(guest.GetPathFollower().Speed()) {
        guest.SetMoveSpeed(_usualSpeed * WatchedGuestHaste);
    }
    HastenedGuest(const HastenedGuest&) = delete;
    HastenedGuest& operator=(const HastenedGuest&) = delete;
    ~HastenedGuest() {
        if (_guest) _guest->SetMoveSpeed(_usualSpeed);
    }

private:
    Ref<GuestUnit> _guest;
    float _usualSpeed;
};

enum class Side { Inside, Outside };

/// The walls and rails let the cat in and out of a room by its door alone, so a player on the other side of them from
/// the targets is shown the door first: from outside the spot just within it, from inside the pad just before it.
void PointThroughTheDoor(TutorialTool& tool, const GuestRoom& room, Side targetsSide,
                         const std::vector<Ref<Transform>>& targets, Vec2 startOffset = Vec2(0)) {
    const bool isInside = room.IsOnFloor(ThePlayer()->GetTransform().Position2D());
    if (isInside == (targetsSide == Side::Inside)) return tool.PointAt(targets, startOffset);
    tool.PointAt({isInside ? room.RoomServiceFoothold().GetTransform() : room.RoomServiceUnitHolder()});
}

void PointAtDirt(TutorialTool& tool, const GuestRoom& room) {
    std::vector<Ref<Transform>> anchors;
    for (const auto& furniture : room.CleanableObjects())
        if (furniture->IsDirty()) anchors.emplace_back(furniture->HudPlaceHolder());
    PointThroughTheDoor(tool, room, Side::Inside, anchors, FurnitureArrowStart);
}

/// Points at something outside the room.
void PointOutOf(TutorialTool& tool, const GuestRoom& room, Transform& target) {
    PointThroughTheDoor(tool, room, Side::Outside, {target});
}

Routine FirstRoomReception(TutorialTool& tool) {
    const auto stack = Find<BillStack>("BillStack_0");
    const auto room = Find<GuestRoom>("GuestRoom_0");
    tool.PointAt({CounterSpot()});
    co_await WaitUntil([&] { return HasReceivedGuest(*room); });

    const Ref<GuestUnit> guest = room->OwnerUnit();
    const auto isStaying = [&] { return room->OwnerUnit() == guest; };
    co_await WaitWhile([&] { return stack->TotalAmount() == 0 && isStaying(); });

    tool.ClearArrows();
    const HeldFocus focus(MainCamera::Instance()->FocusOnTarget(guest->GetTransform(), false, LookSeconds));
    {
        const HastenedGuest hastened(*guest);
        co_await WaitWhile(isStaying);
    }
    co_await WaitForSeconds(FarewellSeconds);
}

Routine FirstClean(TutorialTool& tool) {
    for (const auto room = Find<GuestRoom>("GuestRoom_0"); room->IsDirty(); co_await NextFrame())
        PointAtDirt(tool, *room);
    tool.ClearArrows();
}

Routine UnlockSecondRoom(TutorialTool& tool) {
    if (const auto pad = Find<UnlockFoothold>("SecondRoomUnlockFoothold"); pad->IsUnlockable()) {
        tool.PointAt({pad->GetTransform()});
        MainCamera::Instance()->FocusOnTarget(pad->GetTransform(), true, LookSeconds);
        co_await WaitForSeconds(LookSeconds);
        tool.ClearArrows();
    }
    co_await NextFrame();
    GlobalEventSystem::SendMessage(EventTutoSecondRoomFootholdChecked{});
}

/// Points at the next step towards a guest in the room, or at nothing while there is one.
void PointAtWorkFor(TutorialTool& tool, const GuestRoom& room) {
    if (room.IsDirty())
        PointAtDirt(tool, room);
    else if (HasReceivedGuest(room))
        tool.ClearArrows();
    else
        PointOutOf(tool, room, CounterSpot());
}

Routine ContinueReception(TutorialTool& tool) {
    const auto room = Find<GuestRoom>("GuestRoom_0");
    const auto stack = Find<BillStack>("BillStack_0");
    const auto pad = Find<UnlockFoothold>("SecondRoomUnlockFoothold");
    const auto isShortOfCash = [&] {
        return pad->IsUnlockable() &&
               UserData::GetCurrencyProvider(CurrencyType::Cash).GetAmount() < pad->RemainingPrice();
    };

    for (; pad->IsUnlockable() && !HasReceivedGuest(*room); co_await NextFrame()) PointAtWorkFor(tool, *room);
    tool.ClearArrows();
    co_await WaitForSeconds(PauseSeconds);

    // The pile falls short when the game was left with bills in the air. It takes another guest then.
    for (; isShortOfCash(); co_await NextFrame()) {
        if (stack->TotalAmount() > 0) {
            for (; isShortOfCash() && stack->TotalAmount() > 0; co_await NextFrame())
                PointOutOf(tool, *room, stack->GetTransform());
            tool.ClearArrows();
            co_await WaitForSeconds(PauseSeconds);
        } else {
            PointAtWorkFor(tool, *room);
        }
    }

    for (; pad->IsUnlockable(); co_await NextFrame()) PointOutOf(tool, *room, pad->GetTransform());
    tool.ClearArrows();
}

Routine FirstArea(TutorialTool& tool) {
    const auto pad = Find<UnlockFoothold>("FirstAreaUnlockFoothold");
    for (; pad->RemainingPrice() > 0; co_await NextFrame()) tool.PointAt({pad->GetTransform()});
    tool.ClearArrows();
}

Routine FirstToilet(TutorialTool& tool) {
    const auto room = Find<StockFacilityRoom>("FirstToiletRoom");
    const auto rack = Find<StockItemRack>("ToiletPaperRack");
    const Ref<CarrySlot> hands = ThePlayer()->GetCarrySlot();
    const auto areAllEmpty = [&] {
        return std::ranges::all_of(room->Facilities(), [](const auto& toilet) { return toilet->IsOutOfStock(); });
    };
    if (!areAllEmpty()) co_return;

    std::vector<Ref<Transform>> toilets;
    for (const auto& toilet : room->Facilities()) toilets.emplace_back(toilet->OutOfStockHudPlaceHolder());
    tool.PointAt(toilets);
    co_await WaitForSeconds(LookSeconds);

    const std::vector<Ref<Transform>> rackSpot{rack->GetInteractableZone().GetTransform()};
    tool.PointAt(rackSpot);
    MainCamera::Instance()->FocusOnTarget(rack->GetTransform(), true, LookSeconds);
    co_await WaitForSeconds(LookSeconds);

    while (areAllEmpty()) {
        if (hands->Any(rack->ItemType())) {
            tool.PointAt(toilets);
            co_await WaitWhile([&] { return areAllEmpty() && hands->Any(rack->ItemType()); });
            // The paper is either on its way into a toilet or in the bin.
            co_await WaitForSeconds(PauseSeconds);
        } else {
            tool.PointAt(rackSpot);
            co_await NextFrame();
        }
    }
    tool.ClearArrows();
}

/// Nothing announces it, so it never runs; skipping the lessons records it with the others.
Routine FirstNewArea(TutorialTool&) {
    co_return;
}

} // namespace

const TutorialSequence TutoSequenceFirstRoomReception{"TutoSequenceFirstRoomReception", FirstRoomReception};
const TutorialSequence TutoSequenceFirstClean{"TutoSequenceFirstClean", FirstClean};
const TutorialSequence TutoSequenceUnlockSecondRoom{"TutoSequenceUnlockSecondRoom", UnlockSecondRoom};
const TutorialSequence TutoSequenceContinueReception{"TutoSequenceContinueReception", ContinueReception};
const TutorialSequence TutoSequenceFirstArea{"TutoSequenceFirstArea", FirstArea};
const TutorialSequence TutoSequenceFirstToilet{"TutoSequenceFirstToilet", FirstToilet};
const TutorialSequence TutoSequenceFirstNewArea{"TutoSequenceFirstNewArea", FirstNewArea};

} // namespace velmora
