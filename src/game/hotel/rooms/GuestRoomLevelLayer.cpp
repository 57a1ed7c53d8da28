/*
 * Carries sorting orders from one layer to another by keying each drawn part on its path below the
 * layer, which stays comparable when the layers' own names differ.
 */
#include "game/hotel/rooms/GuestRoomLevelLayer.h"

#include "engine/render/Tilemap.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/hotel/rooms/CheckInFurniture.h"
#include "game/stage/WallGroup.h"

namespace velmora {

VELMORA_COMPONENT(GuestRoomLevelLayer);

GuestRoomLevelLayer::SortingOrders GuestRoomLevelLayer::GetSortingOrders() const {
    SortingOrders orders;
    for (const Ref<Sortable>& part : GetComponentsInChildren<Sortable>(Inactive::Include))
        orders.emplace(PathWithin(part->Object()), part->SortingOrder());
    return orders;
}

// Parts without a counterpart in `orders` keep the order they have.
void GuestRoomLevelLayer::SetSortingOrders(const SortingOrders& orders) {
    for (const Ref<Sortable>& part : GetComponentsInChildren<Sortable>(Inactive::Include))
        if (const auto found = orders.find(PathWithin(part->Object())); found != orders.end())
            part->SetSortingOrder(found->second);
}

// The part must lie within the layer. For a layer at "Room/LayerA", the part "Room/LayerA/Bed"
// gives "/Bed", and the layer itself gives an empty path.
std::string GuestRoomLevelLayer::PathWithin(const SceneObject& part) const {
    return part.Path().substr(Object().Path().size());
}

} // namespace velmora
