/*
 * Sorts registered sprites into floors, static and movable ones, and gives them draw orders.
 * Floors get negative orders as they register, and the sort pass numbers the visible others from
 * 0, which keeps them above the floors. Static sprites are compared once, on registration, and
 * remember which ones lie behind them; pairs with a movable sprite are compared in each pass,
 * since their positions may have changed.
 */
#include "draw_order/legacy/SpriteDepthSorterManager.h"

#include "draw_order/legacy/SpriteDepthSorter.h"

#include <unordered_set>

namespace velmora {
namespace {

/// 0 when the sprites' bounds do not even touch.
int CompareOverlapping(const SpriteDepthSorter& a, const SpriteDepthSorter& b) {
    // The identity check matters because both `LinkStatic` and the sort pass meet the sprite
    // itself in the list that they walk.
    return &a != &b && a.TheBounds().Overlaps(b.TheBounds()) ? SpriteDepthSorter::CompareIsoSorters(a, b) : 0;
}

} // namespace

SpriteDepthSorterManager::Sprites& SpriteDepthSorterManager::ListOf(const SpriteDepthSorter& sprite) {
    // The list follows the flags as they are now, and a floor counts as a floor even when it is
    // movable. The flags must therefore stay unchanged between registering and unregistering.
    return sprite.renderBelowAll ? _floorSprites : sprite.isMovable ? _movableSprites : _staticSprites;
}

void SpriteDepthSorterManager::RegisterSprite(SpriteDepthSorter& sprite) {
    if (std::exchange(sprite._isRegistered, true)) return;
    // The sprite is appended before it is placed, as `PlaceFloor` takes the last entry for the
    // newcomer.
    ListOf(sprite).push_back(&sprite);
    if (sprite.renderBelowAll)
        PlaceFloor();
    else if (!sprite.isMovable)
        LinkStatic(sprite);
}

void SpriteDepthSorterManager::PlaceFloor() {
    // Lines are not totally ordered, so the newcomer is moved back into place instead of sorting the whole list.
    for (auto floor = _floorSprites.end() - 1;
         floor != _floorSprites.begin() && SpriteDepthSorter::CompareIsoSorters(**floor, **(floor - 1)) < 0; --floor)
        std::iter_swap(floor, floor - 1);

    // Three floors get -4, -3 and -2.
    int order = -static_cast<int>(_floorSprites.size()) - 1;
    for (SpriteDepthSorter* floor : _floorSprites) floor->SetRendererSortingOrder(order++);
}

void SpriteDepthSorterManager::LinkStatic(SpriteDepthSorter& sprite) {
    for (SpriteDepthSorter* other : _staticSprites) {
        const int comparison = CompareOverlapping(sprite, *other);
        // The link goes from the sprite in front to the one behind, whichever of the two came
        // later. An undecided pair gets no link.
        if (comparison > 0) sprite._staticDependencies.emplace_back(other);
        if (comparison < 0) other->_staticDependencies.emplace_back(sprite);
    }
}

void SpriteDepthSorterManager::UnregisterSprite(SpriteDepthSorter& sprite) {
    if (!std::exchange(sprite._isRegistered, false)) return;
    std::erase(ListOf(sprite), &sprite);
    std::erase(_sortedSprites, &sprite);
    // The links of the others must go as well, since the sort pass follows them. Floors that
    // remain keep their orders until another floor registers.
    for (SpriteDepthSorter* other : _staticSprites) std::erase(other->_staticDependencies, &sprite);
    sprite._staticDependencies.clear();
}

void SpriteDepthSorterManager::UpdateIfDirty() {
    // The flag is cleared before the sort, so a `SetDirty` made by a handler during the sort still
    // counts for the next call.
    if (std::exchange(_isDirty, false)) UpdateSorting();
}

SpriteDepthSorterManager::Sprites SpriteDepthSorterManager::VisibleSprites() {
    const auto isVisible = [](const Ref<Renderer>& renderer) { return renderer && renderer->IsVisible(); };
    Sprites visible;
    // Floors are left out, as they already have their orders. `forceSort` holds for one pass and
    // is cleared whether or not the sprite is in view.
    for (const Sprites* list : {&_staticSprites, &_movableSprites})
        for (SpriteDepthSorter* sprite : *list)
            if (std::exchange(sprite->forceSort, false) || std::ranges::any_of(sprite->_renderers, isVisible))
                visible.push_back(sprite);
    return visible;
}

void SpriteDepthSorterManager::UpdateSorting() {
    const Sprites visible = VisibleSprites();
    std::unordered_set<SpriteDepthSorter*> waiting(visible.begin(), visible.end());
    _sortedSprites.clear();

    // A dependency that leads back to a sprite on the way is dropped, which breaks its circle.
    const std::function<void(SpriteDepthSorter*)> place = [&](SpriteDepthSorter* sprite) {
        // Erasing before going deeper is what ends a circle. It also skips links to sprites that
        // are not visible or already have their number.
        if (!waiting.erase(sprite)) return;
        for (const auto& behind : sprite->_staticDependencies) place(behind.Get());
        // Two static sprites are skipped here because their links have been followed above.
        for (SpriteDepthSorter* other : visible)
            if ((sprite->isMovable || other->isMovable) && CompareOverlapping(*sprite, *other) > 0) place(other);
        // Everything behind has been numbered by now. If A stands in front of B and is visited
        // first, B gets 0 and A gets 1.
        sprite->SetRendererSortingOrder(static_cast<int>(_sortedSprites.size()));
        _sortedSprites.push_back(sprite);
    };
    std::ranges::for_each(visible, place);
}

} // namespace velmora
