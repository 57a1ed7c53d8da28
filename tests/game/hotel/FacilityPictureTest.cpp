#include "FacilityHotel.h"
#include "engine/render/Renderer.h"
#include "game/hotel/facilities/Facility.h"
#include "game/hotel/facilities/StockFacilityRoom.h"

namespace velmora {
namespace {

using FacilityPicture = FacilityHotel;

TEST_F(FacilityPicture, EveryKindInUse) {
    for (const Kind& kind : AllKinds()) {
        SCOPED_TRACE(kind.name);
        Open(kind, {RoomPad, AdditionPad, "Foothold_12", PorterPad, WorkerPad});
        if (const auto stocked = Ref(TheRoom()).As<StockFacilityRoom>()) stocked->SetRestockAll();
        The<PlayerUnit>().GetTransform().SetPosition(TheRoom().GetTransform().Position2D() +
                                                     CellToPlane({1.3F, -0.3F}));

        for (int moment = 0; moment < 3; ++moment) {
            for (int turn = 0; turn < 5; ++turn) {
                if (!TheRoom().IsQueueFull()) SendGuest();
                RunFor(1.5);
            }
            Screenshot(fmt::format("facility_{}_{}", kind.name, moment));
        }
        EXPECT_GT(Earned(), 0);
    }
}

} // namespace
} // namespace velmora
