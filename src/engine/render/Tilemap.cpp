/*
 * Stores an isometric map as a dense grid of small indices into _kinds and draws the part in view.
 * Painting, from code or from content, goes through SetTile, which grows the grid, numbers the
 * tile and keeps _bounds and _revision in step. Draw visits the cells that CellsIn finds, and
 * DrawTile adds each one's sprite to the list. _reach, the area that sprites cover around a cell's
 * middle, widens both the map's bounds and the search for visible cells.
 */
#include "engine/render/Tilemap.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Tilemap);

namespace {

/// Spare cells on a side that grows, so that painting cell by cell seldom copies the map.
constexpr int GrowthMargin = 8;

/// A sprite within this share of a cell's size is a piece of flat floor.
constexpr float FlatTolerance = 0.1F;

/// Flat floor is sampled this far inside its sprite, clear of the soft edge.
constexpr float EdgeInset = 0.97F;

// ReadFrom lets these names through its check for unknown fields, because the painting steps after
// that loop read them.
constexpr std::string_view PaintFields[] = {"tile", "cells", "patches", "legend", "rows", "origin"};

// Both axes must pass: 1.05 cells wide and 0.95 high is flat, 1 wide and 1.5 high is not.
bool IsFlat(const Rect& bounds) {
    return glm::all(glm::lessThan(glm::abs(bounds.Size() / TileSize - 1.0F), Vec2(FlatTolerance)));
}

} // namespace

// The reference points into _kinds, which may move when SetTile meets a new tile; copy the Asset
// to hold it longer.
const Asset<Tile>& Tilemap::GetTile(Vec2Int cell) const {
    return _kinds[KindAt(cell)];
}

void Tilemap::SetTile(Vec2Int cell, const Asset<Tile>& tile) {
    // Tiles are compared by identity, not content. Returning here also keeps the grid from growing
    // when a cell outside it is emptied.
    if (GetTile(cell) == tile) return;
    MakeRoomFor(cell);
    _cells[IndexOf(cell)] = KindOf(tile);
    ++_revision;
    // A removed tile may have held an edge out, so the rectangle is worked out again when next
    // asked for; an added one can only widen it.
    if (!tile)
        _bounds.reset();
    else if (_bounds)
        _bounds = _bounds->Including(cell);
}

void Tilemap::SetTiles(std::span<const Vec2Int> cells, const Asset<Tile>& tile) {
    for (const Vec2Int cell : cells) SetTile(cell, tile);
}

void Tilemap::SetTiles(std::span<const Vec2Int> cells, std::span<const Asset<Tile>> tiles) {
    if (cells.size() != tiles.size()) throw std::invalid_argument("Each cell needs one tile");
    for (std::size_t i = 0; i < cells.size(); ++i) SetTile(cells[i], tiles[i]);
}

void Tilemap::ClearAllTiles() {
    std::ranges::fill(_cells, 0);
    _bounds = CellRect();
    ++_revision;
}

// Finds the tile's index or appends it. Null is found at index 0, so the sprite loop does not meet
// it. Kinds keep their places, because cells hold their indices.
std::uint16_t Tilemap::KindOf(const Asset<Tile>& tile) {
    const auto kind = static_cast<std::uint16_t>(std::ranges::find(_kinds, tile) - _kinds.begin());
    if (kind < _kinds.size()) return kind;
    for (const Asset<Sprite>& sprite : tile->sprites) _reach = _reach.Including(sprite->Bounds());
    _kinds.push_back(tile);
    return kind;
}

void Tilemap::MakeRoomFor(Vec2Int cell) {
    if (_stored.Contains(cell)) return;
    // From an empty grid, cell (0, 0) gives -8 up to 9 on both axes; painting (9, 0) next moves
    // only the right edge, to 18. _stored must change before the rows are copied, because IndexOf
    // has to use the new width.
    const CellRect old = std::exchange(_stored, _stored.Including(cell - GrowthMargin).Including(cell + GrowthMargin));
    const auto oldCells = std::exchange(_cells, {});
    _cells.resize(static_cast<std::size_t>(_stored.Size().x) * _stored.Size().y);
    for (int row = 0; row < old.Size().y; ++row)
        std::copy_n(&oldCells[static_cast<std::size_t>(row) * old.Size().x], old.Size().x,
                    &_cells[IndexOf(old.min + Vec2Int(0, row))]);
}

CellRect Tilemap::CellBounds() const {
    if (!_bounds) {
        _bounds = CellRect();
        for (const Vec2Int cell : Cells()) _bounds = _bounds->Including(cell);
    }
    return *_bounds;
}

std::vector<Vec2Int> Tilemap::Cells() const {
    std::vector<Vec2Int> cells;
    for (int x = _stored.min.x; x < _stored.max.x; ++x)
        for (int y = _stored.min.y; y < _stored.max.y; ++y)
            if (HasTile({x, y})) cells.emplace_back(x, y);
    return cells;
}

std::optional<Rect> Tilemap::Bounds() const {
    const auto [min, max] = CellBounds();
    if (min == max || _reach.Width() == 0) return {};
    // On the plane the cell rectangle is a diamond, so each side comes from another corner: the
    // left one from the lowest x and highest y, the right one from the opposite.
    const Vec2 low(CellToPlane({min.x, max.y}).x, CellToPlane(min).y);
    const Vec2 high(CellToPlane({max.x, min.y}).x, CellToPlane(max).y);
    return GetTransform().TransformRect({low + _reach.min, high + _reach.max});
}

CellRect Tilemap::CellsIn(const Rect& view) const {
    // A sprite can rise into view from a cell below it: with a _reach top of 2, the search starts
    // 2 lower.
    const Rect area{view.min - _reach.max, view.max - _reach.min};
    CellRect seen;
    for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        // Clamped before it becomes a whole number, because a map scaled to almost nothing lies almost endlessly far.
        const Vec2 cell = PlaneToCell(GetTransform().InverseTransformPoint(corner));
        // The upper clamp can yield a cell just past the grid, which KindAt treats as empty.
        seen = seen.Including(glm::floor(glm::clamp(cell, Vec2(_stored.min), Vec2(_stored.max))));
    }
    return seen;
}

void Tilemap::Draw(DrawList& list) const {
    const CellRect seen = CellsIn(list.View());
    // Cells higher on the plane go into the list first, so tiles further down come after those
    // behind them.
    for (int y = seen.max.y - 1; y >= seen.min.y; --y)
        for (int x = seen.max.x - 1; x >= seen.min.x; --x)
            if (const Sprite* sprite = GetSprite({x, y}))
                DrawTile(list, {x, y}, *sprite, color * GetTile({x, y})->color);
}

// In a lone 3 by 3 patch of one tile, only the middle cell passes; beyond the grid every cell
// counts as empty.
bool Tilemap::IsAmongItsOwn(Vec2Int cell) const {
    constexpr std::array<Vec2Int, 4> Sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    return std::ranges::all_of(Sides, [&](Vec2Int side) { return KindAt(cell + side) == KindAt(cell); });
}

void Tilemap::DrawTile(DrawList& list, Vec2Int cell, const Sprite& sprite, Color tint) const {
    const glm::mat4& matrix = GetTransform().Matrix();
    const Rect bounds = sprite.Bounds();
    const QuadEffect effect{.hitBlend = _hitBlend};
    if (!IsFlat(bounds) || !IsAmongItsOwn(cell)) {
        const Vec2 center = CellToPlane(Vec2(cell) + 0.5F);
        return list.AddPolygon(sprite.texture.get(), matrix, {bounds.min + center, bounds.max + center}, sprite.uv,
                               sprite.outline, tint, effect);
    }

    // Inside a flat floor the sprite's soft edge is not needed, and a diamond has half the pixels of its rectangle.
    const auto corner = [&](Vec2 offset) {
        // Only the sampling point is drawn in, while the corner itself stays on the cell's edge,
        // so neighbours still meet. A point half a width from a centred pivot is sampled at 0.485,
        // which is 0.015 inside the sprite.
        const Vec2 inSprite = (CellToPlane(offset - 0.5F) * EdgeInset - bounds.min) / bounds.Size();
        return DrawList::Vertex{matrix * Vec4(CellToPlane(Vec2(cell) + offset), 0, 1),
                                sprite.uv.min + inSprite * sprite.uv.Size(), tint};
    };
    list.AddQuad(sprite.texture.get(), {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, effect);
}

void Tilemap::ReadFrom(const DataNode& node, const DataReader& reader) {
    for (const DataNode& field : node.AsMap())
        if (!reader.ReadField(field, *this) && std::ranges::count(PaintFields, field.key) == 0)
            field.Fail("Tilemap has no such field");

    // Later steps paint over earlier ones: cells, then patches in their order, then rows.
    if (node.Find("cells")) PaintRectangles(node, reader);
    if (const DataNode* patches = node.Find("patches"))
        for (const DataNode& patch : patches->AsList()) PaintRectangles(patch, reader);
    if (node.Find("rows")) PaintRows(node, reader);
}

void Tilemap::PaintRectangles(const DataNode& node, const DataReader& reader) {
    const DataNode& tileNode = node.At("tile");
    // "none" empties the cells, so a patch can cut a hole in what was painted before.
    const auto tile = tileNode.text == "none" ? nullptr : reader.Read<Asset<Tile>>(tileNode);
    const DataNode& cells = node.At("cells");
    // Accepts both [1, 2, 3, 2] and a list of such rectangles, told apart by the first item. This
    // one covers x 1 to 3 and y 2 to 3.
    const bool isOneRectangle = !cells.AsList().empty() && cells.items.front().IsScalar();
    for (const DataNode& rectangle : isOneRectangle ? std::span(&cells, 1) : std::span(cells.items)) {
        const auto [left, bottom, width, height] = reader.Read<std::array<int, 4>>(rectangle);
        for (int y = bottom; y < bottom + height; ++y)
            for (int x = left; x < left + width; ++x) SetTile({x, y}, tile);
    }
}

void Tilemap::PaintRows(const DataNode& node, const DataReader& reader) {
    const auto legend = reader.Read<std::map<std::string, Asset<Tile>>>(node.At("legend"));
    const DataNode* originNode = node.Find("origin");
    const Vec2Int origin = originNode ? reader.Read<Vec2Int>(*originNode) : Vec2Int(0);
    const auto& rows = node.At("rows").AsList();

    // Rows are written from the top down, so of three rows the first lands at y 2 and the last at
    // the origin's own y.
    int y = static_cast<int>(rows.size());
    for (const DataNode& row : rows) {
        --y;
        for (int x = 0; x < std::ssize(row.AsText()); ++x) {
            const std::string letter(1, row.text[x]);
            // These leave the cell as it was; they do not empty it.
            if (letter == "." || letter == " ") continue;
            if (!legend.contains(letter)) row.Fail("the legend has no \"" + letter + "\"");
            SetTile(origin + Vec2Int(x, y), legend.at(letter));
        }
    }
}

} // namespace velmora
