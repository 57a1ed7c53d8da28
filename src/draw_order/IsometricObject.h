#pragma once

#include "draw_order/IsometricMath.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velmora {

class IsometricWorld;

/// A box standing on the floor, which the isometric world gives a draw order. An order binder passes the order on.
class IsometricObject final : public Component {
public:
    using Neighbours = std::vector<Ref<IsometricObject>>;

    int Order() const { return _order; }
    void SetOrder(int order);

    float Height() const { return height; }
    Vec2 Extends() const { return extends; }
    void SetBox(Vec2 tiles, float worldHeight);

    const Vector2Corners6& Corners() const { return _corners; }
    const Vector2Corners4& Floors() const { return _floorCorners; }
    Vec2 FloorTopCorner() const { return _floorCorners[0]; }
    Vec2 FloorRightCorner() const { return _floorCorners[1]; }
    Vec2 FloorBottomCorner() const { return _floorCorners[2]; }
    Vec2 FloorLeftCorner() const { return _floorCorners[3]; }
    Vec2 FloorCenter() const { return (FloorTopCorner() + FloorBottomCorner()) / 2.0F; }

    /// Brings the corners up to date when the box has moved or changed.
    void Refresh(const IsometricWorld& world);
    void UpdateCorners(const IsometricWorld& world);

    bool ShouldIgnoreSort() const { return !OnShouldIgnoreSort || OnShouldIgnoreSort(); }

    /// The objects drawn in front of this one, and those that this one is drawn in front of. Sorters keep them.
    Neighbours Fronts, Backs;

    Signal<int> OnChangeOrder;
    Signal<> OnUpdateCorners;
    std::function<bool()> OnShouldIgnoreSort;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class IsometricTopologySorter;

    /// In tiles: x runs up and to the right, y up and to the left.
    Vec2 extends{1};
    Vec2 offset{0};
    float height = 0;
    /// The floor's middle is at the object. Otherwise the box grows from the tile whose middle is there.
    bool centered = false;

    int _order = 0;
    bool _isDirty = true;
    std::uint32_t _seenRevision = 0;
    Vec2 _cachedPosition{0};
    Vec2 _cachedScale{1};
    Vector2Corners4 _floorCorners{};
    Vector2Corners6 _corners{};
    /// The search that last reached the object.
    std::uint64_t _visit = 0;

    BOOST_DESCRIBE_CLASS(IsometricObject, (Component), (), (), (extends, offset, height, centered))
};

} // namespace velmora
