#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Renderer.h"

namespace velmora {

/// The older, per-sprite way of ordering: a sprite stands on a point or on a line, and registers with the
/// `SpriteDepthSorterManager`. The hotels use `IsometricObject` instead.
class SpriteDepthSorter final : public Component {
public:
    enum class SortType { Point, Line };
    BOOST_DESCRIBE_NESTED_ENUM(SortType, Point, Line)

    /// 1 when `a` is in front of `b`, -1 when it is behind, 0 when that is undecided.
    static int CompareIsoSorters(const SpriteDepthSorter& a, const SpriteDepthSorter& b);

    /// A sprite that is not movable keeps the points and bounds that it had when it registered.
    Vec2 SortingPoint1() const { return Position() + SorterPositionOffset; }
    Vec2 SortingPoint2() const { return Position() + SorterPositionOffset2; }
    Vec2 AsPoint() const;
    float SortingLineCenterHeight() const;
    Vec2 Direction() const;
    bool IsLeftBottomDirection() const { return SorterPositionOffset.y > SorterPositionOffset2.y; }
    Rect TheBounds() const { return isMovable ? MeasureBounds() : _cachedBounds; }

    int RendererSortingOrder() const;
    void SetRendererSortingOrder(int order);

    void SetMovable(bool movable);
    void SetIsImmediateUpdateOnEnable(bool isImmediate) { isImmediateUpdateOnEnable = isImmediate; }
    void SwapOffsets() { std::swap(SorterPositionOffset, SorterPositionOffset2); }
    void Unregister();

    /// The static sprites that are drawn before this one.
    const std::vector<Ref<SpriteDepthSorter>>& StaticDependencies() const { return _staticDependencies; }

    Signal<int> OnChangeSortingOrder;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { Unregister(); }

private:
    friend class SpriteDepthSorterManager;

    static int ComparePointAndLine(Vec2 point, const SpriteDepthSorter& line);
    static int CompareLineAndLine(const SpriteDepthSorter& a, const SpriteDepthSorter& b);

    Routine SetupNextFrame();
    void Setup();
    Vec2 Position() const { return isMovable ? GetTransform().Position2D() : _cachedPosition; }
    Rect MeasureBounds() const;
    /// The squared distance from the point to the base line, along this line's direction.
    std::optional<float> DepthOf(Vec2 point) const;

    bool isMovable = false;
    /// A floor sprite.
    bool renderBelowAll = false;
    /// Counts as visible in the next sort.
    bool forceSort = false;
    bool isImmediateUpdateOnEnable = false;
    SortType sortType = SortType::Point;
    Vec2 SorterPositionOffset{0};
    Vec2 SorterPositionOffset2{0};
    Ref<SortingGroup> sortingGroup;

    bool _isRegistered = false;
    Vec2 _cachedPosition{0};
    Rect _cachedBounds;
    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<SpriteDepthSorter>> _staticDependencies;

    BOOST_DESCRIBE_CLASS(SpriteDepthSorter, (Component), (), (),
                         (isMovable, renderBelowAll, forceSort, isImmediateUpdateOnEnable, sortType,
                          SorterPositionOffset, SorterPositionOffset2, sortingGroup))
};

} // namespace velmora
