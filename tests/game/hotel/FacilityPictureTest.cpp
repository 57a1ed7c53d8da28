/*
 * Saves screenshots of a running facility hotel, with a light check that guests paid or that a
 * rack gave out its item. Each picture is taken after a stretch of simulated play, so the waits
 * before it decide what it shows. The fixture is an alias and adds nothing to the shared hotel.
 */
#include "FacilityHotel.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/RoomServiceItemRack.h"
#include "game/hotel/facilities/StockFacilityRoom.h"
#include "game/stage/MainCamera.h"
#include "game/widgets/PopupBase.h"
#include "game/widgets/PopupManager.h"

namespace velmora {
namespace {

using FacilityPicture = FacilityHotel;

TEST_F(FacilityPicture, EveryKindInUse) {
    for (const Kind& kind : AllKinds()) {
        SCOPED_TRACE(kind.name);
        Open(kind, {RoomPad, AdditionPad, "Foothold_12", PorterPad, WorkerPad});
        // Only stocked rooms convert; for the others the reference is empty and nothing is filled.
        if (const auto stocked = Ref(TheRoom()).As<StockFacilityRoom>()) stocked->SetRestockAll();
        MainCamera::Instance()->FocusOnTarget(TheRoom().Object().Find("Root/Floor")->GetTransform(), false, 0);

        // Twelve turns of 1.5 s make 18 s of play, so guests are caught at different stages.
        for (int turn = 0; turn < 12; ++turn) {
            if (!TheRoom().IsQueueFull()) SendGuest();
            RunFor(1.5);
        }
        Screenshot("facility_" + kind.name);
        EXPECT_GT(Earned(), 0);
    }
}

TEST_F(FacilityPicture, TheWarehouseAndTheTrolleys) {
    Open(KindNamed("Toilet"), {RoomPad, PorterPad, SecondPorterPad, RoomServicePad});
    PutPlayerAt(The<StockItemRack>().GetInteractableZone().GetTransform());
    RunFor(2);
    // The day's rewards come on offer by now, and would hide the room.
    for (const auto& popup : PopupManager::Instance()->GetComponentsInChildren<PopupBase>())
        PopupManager::Release(*popup);
    RunFor(0.5);
    Screenshot("facility_Warehouse");
    EXPECT_TRUE(PlayerStack().Any(StockItemType::ToiletPaper));

    RoomServiceItemRack& trolley = The<RoomServiceItemRack>();
    trolley.SetZoneActive(true);
    PutPlayerAt(trolley.GetInteractableZone().GetTransform());
    RunFor(3);
    Screenshot("facility_RoomService");
}

} // namespace
} // namespace velmora
