#pragma once

#include "engine/physics/Collider.h"

namespace velmora {

class DataReader;
class Tilemap;
struct DataNode;

/// The base of the colliders that fill a box.
class SizedCollider : public Collider {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize) { _resizes += std::exchange(size, newSize) != newSize; }

protected:
    Rect LocalBox() const { return Rect::Around(offset, size); }
    std::uint32_t ShapeRevision() const override { return _resizes; }

private:
    Vec2 size{1};
    Vec2 offset{0};

    std::uint32_t _resizes = 0;

    BOOST_DESCRIBE_CLASS(SizedCollider, (Collider), (), (), (size, offset))
};

/// An upright rectangle.
class BoxCollider final : public SizedCollider {
    std::vector<Shape> LocalShapes() const override { return {Shape::Box(LocalBox())}; }

    BOOST_DESCRIBE_CLASS(BoxCollider, (SizedCollider), (), (), ())
};

/// A rectangle with round ends, or a circle when both sides are equal.
class CapsuleCollider final : public SizedCollider {
    std::vector<Shape> LocalShapes() const override { return {Shape::Capsule(LocalBox())}; }

    BOOST_DESCRIBE_CLASS(CapsuleCollider, (SizedCollider), (), (), ())
};

/// A rectangle on the floor, measured in cells. It is centred on its object, or starts at the corner `from`. With a
/// `rise` it also covers what stands that high above the floor in the picture, as a trigger round furniture must.
class FootprintCollider final : public Collider {
    std::vector<Shape> LocalShapes() const override;

    Vec2 size{1};
    std::optional<Vec2> from;
    float rise = 0;

    BOOST_DESCRIBE_CLASS(FootprintCollider, (Collider), (), (), (size, from, rise))
};

/// A convex outline.
class PolygonCollider final : public Collider {
public:
    void ReadFrom(const DataNode& node, const DataReader& reader);

private:
    std::vector<Shape> LocalShapes() const override;

    std::vector<Vec2> points;

    BOOST_DESCRIBE_CLASS(PolygonCollider, (Collider), (), (), (points))
};

/// Covers each cell that holds a tile, in the tile map on the same object.
class TilemapCollider final : public Collider {
public:
    Rect Bounds() const override;

private:
    std::vector<Shape> LocalShapes() const override;
    std::uint32_t ShapeRevision() const override;
    const Tilemap& Tiles() const;

    mutable Ref<Tilemap> _tilemap;

    BOOST_DESCRIBE_CLASS(TilemapCollider, (Collider), (), (), ())
};

} // namespace velmora
