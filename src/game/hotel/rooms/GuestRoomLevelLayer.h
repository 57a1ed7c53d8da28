#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace velmora {

class CleanableObject;
class ICheckInTargetObject;
class Tilemap;
class WallGroup;

/// The look of a guest room at one level and design: its floor, its walls and its furniture.
class GuestRoomLevelLayer final : public Component {
public:
    /// By the path of the object within the layer.
    using SortingOrders = std::map<std::string, int>;

    const Ref<Tilemap>& Tiles() const { return tilemap; }
    /// Empty when it has none.
    const Ref<WallGroup>& Walls() const { return wallGroup; }
    const std::vector<Ref<CleanableObject>>& Furnitures() const { return furnitureObjects; }
    ICheckInTargetObject& CheckInTargetFurniture() const { return *checkInTargetFurniture; }

    /// A new look takes over the old one's orders, so that it is drawn right before the next isometric sort.
    SortingOrders GetSortingOrders() const;
    void SetSortingOrders(const SortingOrders& orders);

private:
    std::string PathWithin(const SceneObject& part) const;

    Ref<Tilemap> tilemap;
    Ref<WallGroup> wallGroup;
    std::vector<Ref<CleanableObject>> furnitureObjects;
    Ref<ICheckInTargetObject> checkInTargetFurniture;

    BOOST_DESCRIBE_CLASS(GuestRoomLevelLayer, (Component), (), (),
                         (tilemap, wallGroup, furnitureObjects, checkInTargetFurniture))
};

} // namespace velmora
