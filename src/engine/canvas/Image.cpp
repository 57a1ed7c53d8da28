/*
 * Draws a sprite or a plain colour into the object's rectangle. `Paint` leads to `PaintAs`, which
 * turns the fill amount into cuts, and under those cuts `PaintWhole` picks plain, fitted, sliced
 * or tiled quads. The fill thus works the same in every mode, since no mode knows of it.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {
namespace {

constexpr std::string_view InterfaceAtlas = "UIAtlas";

// "Coin" becomes "UIAtlas[Coin]"; a name that already has a bracket, or a node that is no scalar,
// passes unchanged.
DataNode WithAtlas(DataNode name) {
    if (name.IsScalar() && name.text.find('[') == std::string::npos)
        name.text = fmt::format("{}[{}]", InterfaceAtlas, name.text);
    return name;
}

/// The sprite's uv for a part of it that is given in shares.
Rect UvOf(const Sprite& sprite, const Rect& part) {
    return {sprite.uv.min + part.min * sprite.uv.Size(), sprite.uv.min + part.max * sprite.uv.Size()};
}

} // namespace

VELMORA_COMPONENT(Image);

void Image::ReadFrom(const DataNode& node, const DataReader& reader) {
    if (node.IsScalar()) return reader.Read(WithAtlas(node), sprite);
    // The node is const, so the name is completed in a copy before the fields are read from it.
    DataNode fields = node;
    if (DataNode* name = fields.Find("sprite")) *name = WithAtlas(*name);
    reader.ReadFields(fields, *this);
}

void Image::SetSprite(Asset<Sprite> newSprite) {
    if (sprite == newSprite) return;
    sprite = std::move(newSprite);
    // The preferred extent depends on the sprite, so a change must be noted; setting the same
    // sprite again returns early and causes no such note.
    GetRect().NoteContentChanged();
}

float Image::PreferredExtent(int axis) const {
    if (!sprite) return 0;
    const Vec4& border = sprite->border;
    // A sprite with borders on this axis asks only for the borders, as its middle may shrink to
    // nothing: borders of 12 and 12 on a sprite of 64 give 24, not 64.
    const bool isSliced = border[axis] + border[axis + 2] > 0;
    return (isSliced ? border[axis] + border[axis + 2] : sprite->size[axis]) * detail;
}

void Image::Paint(CanvasPainter& painter) const {
    // The alpha is left out of the comparison, so an image without a sprite stays undrawn while
    // it's white, however opaque.
    if (sprite || GetColor().WithAlpha(1) != Color::White()) PaintAs(painter, GetColor(), {.isAdditive = additive});
}

void Image::PaintAs(CanvasPainter& painter, Color tint, QuadEffect effect) const {
    const auto paint = [&] { PaintWhole(painter, tint, effect); };
    if (fillAmount <= 0) return;
    if (fillAmount >= 1) return paint();

    const Rect area = Area();
    if (fill != FillMethod::Radial) {
        // The normal points back to where the filling starts. At 0.25 of a width of 200, the line
        // stands 50 from the left and what lies left of it is kept.
        const Vec2 back = fill == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1);
        return painter.WithCuts({{area.min + area.Size() * fillAmount, back}}, paint);
    }

    // Cuts leave convex shapes, so each half of the dial is drawn on its own.
    const float angle = 2 * Pi * fillAmount;
    const CanvasPainter::Cut rightHalf{area.Center(), {1, 0}};
    const CanvasPainter::Cut leftHalf{area.Center(), {-1, 0}};
    // The hand points to (sin, cos) of the angle, clockwise from the top, and this normal is at
    // right angles to it on the side already swept. At 0.25 it is (0, 1), which leaves the upper
    // right quarter; at 0.75 it is (0, -1), which adds the lower left quarter to the whole right
    // half.
    const CanvasPainter::Cut behindHand{area.Center(), {-std::cos(angle), std::sin(angle)}};
    if (angle > Pi) painter.WithCuts({rightHalf}, paint);
    painter.WithCuts({angle > Pi ? leftHalf : rightHalf, behindHand}, paint);
}

void Image::PaintWhole(CanvasPainter& painter, Color tint, QuadEffect effect) const {
    if (!sprite)
        painter.AddRect(nullptr, Area(), {}, tint, effect);
    else if (mode == ImageMode::Tile || mode == ImageMode::TileAcross)
        PaintTiles(painter, tint, effect);
    else if (mode == ImageMode::Fit && sprite->border != Vec4(0))
        PaintSlices(painter, tint, effect);
    else
        painter.AddRect(sprite->texture.get(), mode == ImageMode::Fit ? FittedArea() : Area(), sprite->uv, tint,
                        effect);
}

Rect Image::FittedArea() const {
    // The smaller scale wins so that neither side sticks out: a 100 by 50 sprite in 200 by 200 has
    // scales 2 and 4, and is drawn 200 by 100.
    const Vec2 scales = Area().Size() / sprite->size;
    return Rect::Around(Area().Center(), sprite->size * std::min(scales.x, scales.y));
}

void Image::PaintSlices(CanvasPainter& painter, Color tint, QuadEffect effect) const {
    const Rect area = Area();
    const Vec2 low(sprite->border.x, sprite->border.y);
    const Vec2 high(sprite->border.z, sprite->border.w);
    // In a rectangle too small for them the borders shrink until they meet.
    const Vec2 scale = glm::min(Vec2(detail), area.Size() / glm::max(low + high, 1.0F));

    // Four lines on each axis bound the three by three slices. `shares` has the same lines as
    // parts of the sprite, which don't change with the drawn size, so only the middle slices
    // stretch.
    const std::array edges{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array shares{Vec2(0), low / sprite->size, 1.0F - high / sprite->size, Vec2(1)};
    const auto slice = [](const auto& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            painter.AddRect(sprite->texture.get(), slice(edges, x, y), UvOf(*sprite, slice(shares, x, y)), tint,
                            effect);
}

void Image::PaintTiles(CanvasPainter& painter, Color tint, QuadEffect effect) const {
    const Rect area = Area();
    Vec2 tile = sprite->size * detail;
    // One tile fills the height exactly and keeps its shape: 64 by 32 in a height of 64 becomes
    // 128 by 64.
    if (mode == ImageMode::TileAcross) tile *= area.Height() / tile.y;
    // Tiny tiles would need a huge number of quads. Written as a negation, the test also turns
    // away NaN.
    if (!(tile.x >= 1 && tile.y >= 1)) return;

    // The offset is below one tile, so the first tile starts at or before the edge. With a width
    // of 100, tiles of 40 and an offset of 0.5, the origin is -20 and three tiles cover the rest;
    // the first shows only its right half.
    const Vec2 origin = area.min - _tileOffset * tile;
    const Vec2Int count = glm::ceil((area.max - origin) / tile);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect whole{origin + Vec2(x, y) * tile, origin + Vec2(x + 1, y + 1) * tile};
            const Rect part = whole.Intersection(area);
            const Rect shares{(part.min - whole.min) / tile, (part.max - whole.min) / tile};
            painter.AddRect(sprite->texture.get(), part, UvOf(*sprite, shares), tint, effect);
        }
    }
}

} // namespace velmora
