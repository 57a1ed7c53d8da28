/*
 * Builds the local shapes of footprint, polygon and tile map colliders, which the base class then
 * places in the world. Polygon outlines are checked when they are read, and tiles are merged into
 * larger rectangles before they become shapes.
 */
#include "engine/physics/Colliders.h"

#include "engine/render/Tilemap.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(BoxCollider);
VELMORA_COMPONENT(CapsuleCollider);
VELMORA_COMPONENT(FootprintCollider);
VELMORA_COMPONENT(PolygonCollider);
VELMORA_COMPONENT(TilemapCollider);

namespace {

// Compares the turn at each corner by the sign of a cross product. For the square (0,0), (1,0),
// (1,1), (0,1) the first is 1 * 1 - 0 * 0 = 1, a left turn like the rest, so it passes. Either
// direction round is fine. Corners on a straight edge count for neither side, so an empty or
// wholly flat outline fails.
bool IsConvex(const std::vector<Vec2>& outline) {
    bool turnsLeft = false;
    bool turnsRight = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[(i + 1) % outline.size()];
        const Vec2 in = corner - outline[i];
        const Vec2 out = outline[(i + 2) % outline.size()] - corner;
        const float turn = in.x * out.y - in.y * out.x;
        turnsLeft |= turn > 0;
        turnsRight |= turn < 0;
    }
    return turnsLeft != turnsRight;
}

/// Covers the tiles with rectangles: each run along x joins an equal run in the row before it.
std::vector<Rect> CoverWithRectangles(const Tilemap& tiles) {
    const CellRect bounds = tiles.CellBounds();
    std::vector<Rect> rectangles;
    for (int y = bounds.min.y; y < bounds.max.y; ++y) {
        for (int x = bounds.min.x; x < bounds.max.x; ++x) {
            if (!tiles.HasTile({x, y})) continue;
            const Vec2 start(x, y);
            while (tiles.HasTile({x, y})) ++x;
            // A rectangle's max.y is the row after its last, so equality with y means it ends just
            // above this run. Tiles at x 2 to 4 in rows 0 and 1 first give (2,0) to (5,1); the
            // second run ends at (5,1) too, and stretches it to (5,2).
            const auto before = std::ranges::find_if(rectangles, [&](const Rect& rectangle) {
                return rectangle.min.x == start.x && rectangle.max == Vec2(x, y);
            });
            if (before != rectangles.end())
                ++before->max.y;
            else
                rectangles.push_back({start, Vec2(x, y + 1)});
        }
    }
    return rectangles;
}

} // namespace

std::vector<Shape> FootprintCollider::LocalShapes() const {
    // Without `from`, a size of 2 by 1 starts at (-1, -0.5), which centres it.
    const Vec2 corner = from.value_or(-size / 2.0F);
    return {Shape::Footprint({corner, corner + size}, rise)};
}

void PolygonCollider::ReadFrom(const DataNode& node, const DataReader& reader) {
    reader.ReadFields(node, *this);
    if (!IsConvex(points)) node.Fail("the points must go round a convex outline");
}

std::vector<Shape> PolygonCollider::LocalShapes() const {
    if (points.empty()) return {};
    return {Shape{points}};
}

// Uses the box round all cells rather than the merged rectangles, so it costs no walk over the
// tiles but may take in empty cells.
Rect TilemapCollider::Bounds() const {
    const CellRect cells = Tiles().CellBounds();
    return GetTransform().TransformRect(Shape::Footprint({cells.min, cells.max}).Bounds());
}

std::vector<Shape> TilemapCollider::LocalShapes() const {
    std::vector<Shape> shapes;
    for (const Rect& cells : CoverWithRectangles(Tiles())) shapes.push_back(Shape::Footprint(cells));
    return shapes;
}

std::uint32_t TilemapCollider::ShapeRevision() const {
    return Tiles().Revision();
}

const Tilemap& TilemapCollider::Tiles() const {
    if (!_tilemap) _tilemap = GetComponent<Tilemap>();
    return *_tilemap;
}

} // namespace velmora
