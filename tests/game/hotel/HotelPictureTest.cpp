/*
 * Stages short hotel scenes and checks what is drawn: who is sorted before whom, how far a badge
 * shifts, and which tilemap shows an area's floor. Each test builds its scene, lets simulated time
 * run to the moment of interest, takes a screenshot there and asserts on the same state. Settling
 * a pad in the save has to come before the scene is built, while a pad that should open in view is
 * bought afterwards.
 */
#include "SmallHotel.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tilemap.h"
#include "game/effects/AnimalModel.h"
#include "game/foundation/Translation.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/rooms/CleanableObject.h"
#include "game/hotel/staff/QueueWorkerUnit.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/stage/Corridor.h"
#include "game/widgets/HUDWaitingIndicator.h"

namespace velmora {
namespace {

using HotelPicture = SmallHotel;

TEST_F(HotelPicture, CatsAreDrawnBehindAndBeforeTheFurniture) {
    // Written into the save before the scene exists, so the second room is already open when
    // OpenHotel builds on that save.
    MarkPaid(SecondRoomPad);
    OpenHotel();
    const auto orderOf = [](const Component& thing) {
        return thing.GetComponentInChildren<Sortable>()->SortingOrder();
    };
    The<HotelCounter>().GetBillStack().CreateBillAndPush(Vec3(0), 150, 15);
    RunFor(40);
    PutPlayerAt(The<HotelCounter>().GetWorkFoothold().GetTransform());
    RunFor(1.2);
    Screenshot("hotel_counter");
    const int desk = orderOf(The<HotelCounter>());
    // A lower order is drawn earlier, so the player behind the desk is covered by it and the guest
    // in front covers it.
    EXPECT_LT(orderOf(The<PlayerUnit>()), desk);
    EXPECT_GT(orderOf(*RoomNo(0).OwnerUnit()), desk);

    const Ref<GuestUnit> guest = ReceiveGuestInto(RoomNo(0));
    RoomNo(1).SetAllFurnitureDirty();
    const CleanableObject& bed = *RoomNo(0).CleanableObjects().front();
    // Being below the bed in the object tree is what tells that the guest has got into it.
    ASSERT_TRUE(RunUntil([&] { return guest->Object().IsAtOrBelow(bed.Object()); }, 20));
    PutPlayerAt(bed.UnitPlaceHolder());
    RunFor(2);
    Screenshot("hotel_rooms");
    EXPECT_GT(orderOf(The<PlayerUnit>()), orderOf(bed));
}

TEST_F(HotelPicture, WithNoRoomCleanTheCountersBadgeShakesSidewaysAndSettlesInItsPlace) {
    OpenHotel();
    // The other two rooms still wait for their pads, so dirtying this one leaves no clean room to
    // give out.
    RoomNo(0).SetAllFurnitureDirty();
    PutPlayerAt(The<HotelCounter>().GetWorkFoothold().GetTransform());
    const RectTransform& badge = *The<HotelCounter>()
                                      .Cashiers()
                                      .front()
                                      ->WaitingIndicator()
                                      ->Object()
                                      .Find("Badge/Root")
                                      ->GetComponent<RectTransform>();
    // Read before the shake begins, since the offsets and the final position below are measured
    // against it.
    const Vec2 place = badge.AnchoredPosition();
    ASSERT_TRUE(RunUntil([&] { return badge.AnchoredPosition().x != place.x; }, 20));

    float widest = 0;
    // Step runs after the body, so the first sample is the very frame that ended the wait.
    for (int frame = 0; frame < 30; ++frame, Step()) {
        widest = std::max(widest, std::abs(badge.AnchoredPosition().x - place.x));
        EXPECT_EQ(badge.AnchoredPosition().y, place.y);
    }
    Screenshot("hotel_no_clean_room");
    EXPECT_GT(widest, 3);
    EXPECT_LE(widest, 10);
    RunFor(2);
    EXPECT_EQ(badge.AnchoredPosition(), place);
}

TEST_F(HotelPicture, AnAreaThatOpensFlashesItsFloorInAndLeavesItToTheStagesFloor) {
    Translation::SetLocale(Translation::ISOCode::Default);
    Place(R"(
template: Prefabs/Hotel/Shell/Hotel
with: { stage: Stage_001 }
children:
  - { template: Prefabs/Hotel/Shell/Corridor, with: { area: Area_0, cells: [[11, 2, 15, 3]] } }
  - { template: Prefabs/Hotel/Shell/Corridor, with: { area: Area_1, pad: Foothold_1, cells: [[8, 5, 3, 8], [-4, 11, 12, 3]] } }
  - { template: Prefabs/Hotel/Units/Player, cell: [9, 6] }
)");
    RunFor(2);
    const Tilemap& own = *The<Corridor>("Area_1").FloorTilemap();
    const Tilemap& stageFloor = TheStage().WallBuilder().FloorTilemap();
    // The two tilemaps are matched through world space, because a cell's coordinates in one need
    // not be those in the other.
    const Vec2Int cell = stageFloor.WorldToCell(own.CellCenterToWorld(own.Cells().front()));
    EXPECT_FALSE(own.Object().IsActive());
    EXPECT_FALSE(stageFloor.HasTile(cell));

    Buy(SecondRoomPad);
    // Ten frames in, the flash is still strong on the area's own tilemap, while the stage's floor
    // already has the tile. A second later only the latter remains.
    Step(10);
    Screenshot("area_opening");
    EXPECT_TRUE(own.Object().IsActive());
    EXPECT_GT(own.HitBlend(), 0.5F);
    EXPECT_TRUE(stageFloor.HasTile(cell));
    RunFor(1);
    EXPECT_FALSE(own.Object().IsActive());
}

} // namespace
} // namespace velmora
