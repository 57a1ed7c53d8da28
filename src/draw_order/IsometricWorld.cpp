/*
 * Holds the enabled boxes of the current run and drives their sorting. Boxes add and remove
 * themselves; a sort first refreshes corners, using the tile geometry kept here, and then passes
 * the boxes, culled if so set, to the chosen sorter. One world is registered per run, and Instance
 * finds or makes it on demand.
 */
#include "draw_order/IsometricWorld.h"

#include "draw_order/IsometricObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace velmora {
namespace {

Ref<IsometricWorld>& Registered() {
    return PerRun<Ref<IsometricWorld>>();
}

} // namespace

VELMORA_COMPONENT(IsometricWorld);

IsometricWorld& IsometricWorld::Instance() {
    Ref<IsometricWorld>& world = Registered();
    if (!world) world = World::Current().Root().GetComponentInChildren<IsometricWorld>();
    if (!world) world = World::Current().CreateObject("IsometricWorld").AddComponent<IsometricWorld>();
    return *world;
}

// Unlike Instance this creates nothing, so a box being disabled does not bring a new world into
// being.
bool IsometricWorld::HasInstance() {
    return static_cast<bool>(Registered());
}

void IsometricWorld::OnWake() {
    // The first world to register stays; a later one destroys its own object.
    if (Registered() && Registered() != this)
        Object().Destroy();
    else
        Registered() = this;
}

void IsometricWorld::AddIsometricObject(IsometricObject& object) {
    if (std::ranges::find(_isometricObjects, &object) == _isometricObjects.end()) _isometricObjects.push_back(&object);
}

void IsometricWorld::RemoveIsometricObject(IsometricObject& object) {
    // Both directions are unlinked, because a neighbour that kept the box could lead a later
    // search to it.
    for (const auto& back : object.Backs)
        if (back) std::erase(back->Fronts, &object);
    for (const auto& front : object.Fronts)
        if (front) std::erase(front->Backs, &object);
    std::erase(_isometricObjects, &object);
}

std::vector<IsometricObject*> IsometricWorld::GetIsometricObjects(bool isCull) const {
    // Callers get a copy, so a listener that adds or removes boxes during the refresh does not
    // disturb the loop.
    std::vector<IsometricObject*> objects = _isometricObjects;
    if (isCull) std::erase_if(objects, std::mem_fn(&IsometricObject::ShouldIgnoreSort));
    return objects;
}

void IsometricWorld::SortIsometricObjects() {
    for (IsometricObject* object : GetIsometricObjects()) object->Refresh(*this);
    // Corners must be current before this, since the tests compare boxes with one another. The
    // list lives only until the call ends, so a sorter must not keep the span.
    IsometricSorter().SortIsometricObjects(GetIsometricObjects(culling));
}

IIsometricSorter& IsometricWorld::IsometricSorter() {
    // The sorter is kept between sorts for its buffers, and replaced only when the chosen type
    // changes.
    if (std::exchange(_sorterType, sorterType) != sorterType || !_sorter) _sorter = CreateSorter(sorterType);
    return *_sorter;
}

Vector2Corners4 IsometricWorld::IsometricIdentityCorners() const {
    return {{{0, tileHeight / 2}, {tileWidth / 2, 0}, {0, -tileHeight / 2}, {-tileWidth / 2, 0}}};
}

Vector2Corners6 IsometricWorld::GetIsometricCubeWorldCorners(Vec2 position, Vec2 extends, float height,
                                                             Vec2 scale) const {
    const Vector2Corners4 tile = IsometricIdentityCorners();
    // The first tile is already in the diamond, hence the 1 taken off. A box of 3 by 1 moves its
    // top and right corners by two steps, while bottom and left stay at the first tile.
    const Vec2 alongX = (extends.x - 1) * IsoIdentityDirectionToRightTop();
    const Vec2 alongY = (extends.y - 1) * IsoIdentityDirectionToLeftTop();

    const Vec2 top = position + (tile[0] + alongX + alongY) * scale;
    const Vec2 bottom = position + tile[2] * scale;
    Vec2 right = position + (tile[1] + alongX) * scale;
    Vec2 left = position + (tile[3] + alongY) * scale;
    // A negative x scale mirrors the box, so the corners trade places to keep right on the right.
    if (right.x < left.x) std::swap(right, left);

    const Vec2 up(0, std::abs(scale.y) * height);
    return {top + up, right + up, right, bottom, left, left + up};
}

} // namespace velmora
