#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Tile.h"

#include <span>

namespace velmora {

class DataReader;
struct DataNode;

/// The cells from `min` up to, but not including, `max`.
struct CellRect {
    Vec2Int min{0};
    Vec2Int max{0};

    Vec2Int Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2Int cell) const { return cell.x >= min.x && cell.y >= min.y && cell.x < max.x && cell.y < max.y; }
    CellRect Including(Vec2Int cell) const {
        return IsEmpty() ? CellRect{cell, cell + 1} : CellRect{glm::min(min, cell), glm::max(max, cell + 1)};
    }
    bool operator==(const CellRect&) const = default;
};

/// An isometric grid of tiles whose cell (0, 0) has its lowest corner on the object. Only what is in view costs
/// anything to draw. docs/world.md shows how content paints it.
class Tilemap final : public Renderer {
public:
    /// Null for an empty cell.
    const Asset<Tile>& GetTile(Vec2Int cell) const;
    bool HasTile(Vec2Int cell) const { return KindAt(cell) != 0; }
    const Sprite* GetSprite(Vec2Int cell) const { return HasTile(cell) ? GetTile(cell)->SpriteAt(cell) : nullptr; }

    /// A null tile empties the cell.
    void SetTile(Vec2Int cell, const Asset<Tile>& tile);
    void SetTiles(std::span<const Vec2Int> cells, const Asset<Tile>& tile);
    /// Each cell takes the tile of the same index.
    void SetTiles(std::span<const Vec2Int> cells, std::span<const Asset<Tile>> tiles);
    void ClearAllTiles();

    /// The smallest rectangle around the tiles.
    CellRect CellBounds() const;
    /// The cells that hold a tile, by x and then by y.
    std::vector<Vec2Int> Cells() const;
    /// Changes whenever a cell does.
    std::uint32_t Revision() const { return _revision; }

    /// The cell's lowest corner.
    Vec2 CellToWorld(Vec2Int cell) const { return GetTransform().TransformPoint(CellToPlane(cell)); }
    Vec2 CellCenterToWorld(Vec2Int cell) const { return GetTransform().TransformPoint(CellToPlane(Vec2(cell) + 0.5F)); }
    Vec2Int WorldToCell(Vec2 point) const {
        return glm::floor(PlaneToCell(GetTransform().InverseTransformPoint(point)));
    }

    Color GetColor() const { return color; }
    void SetColor(Color tint) { color = tint; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// From the normal look (0) to a white flash (1).
    float HitBlend() const { return _hitBlend; }
    void SetHitBlend(float blend) { _hitBlend = blend; }

    std::optional<Rect> Bounds() const override;
    void Draw(DrawList& list) const override;

    void ReadFrom(const DataNode& node, const DataReader& reader);

private:
    std::size_t IndexOf(Vec2Int cell) const {
        return (cell.y - _stored.min.y) * _stored.Size().x + cell.x - _stored.min.x;
    }
    std::uint16_t KindAt(Vec2Int cell) const { return _stored.Contains(cell) ? _cells[IndexOf(cell)] : 0; }
    std::uint16_t KindOf(const Asset<Tile>& tile);
    void MakeRoomFor(Vec2Int cell);
    CellRect CellsIn(const Rect& view) const;
    bool IsAmongItsOwn(Vec2Int cell) const;
    void DrawTile(DrawList& list, Vec2Int cell, const Sprite& sprite, Color tint) const;
    void PaintRectangles(const DataNode& node, const DataReader& reader);
    void PaintRows(const DataNode& node, const DataReader& reader);

    Color color;

    /// The tiles in use. Cells hold an index into this, and 0 is the empty cell.
    std::vector<Asset<Tile>> _kinds{nullptr};
    std::vector<std::uint16_t> _cells;
    CellRect _stored;
    /// Worked out again after a tile is removed.
    mutable std::optional<CellRect> _bounds;
    /// Around the middle of a cell, the area that any of the sprites covers.
    Rect _reach;
    std::uint32_t _revision = 0;
    float _hitBlend = 0;

    BOOST_DESCRIBE_CLASS(Tilemap, (Renderer), (), (), (color))
};

} // namespace velmora
