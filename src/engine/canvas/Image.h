#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

namespace velmora {

struct QuadEffect;

/// How a sprite covers its rectangle. `Fit` nine-slices a sprite that has borders, and keeps the shape of any other.
/// `TileAcross` repeats sideways only.
BOOST_DEFINE_ENUM_CLASS(ImageMode, Fit, Stretch, Tile, TileAcross)

/// Which way a partly filled image grows: rightwards, upwards, or clockwise from the top.
BOOST_DEFINE_ENUM_CLASS(FillMethod, Horizontal, Vertical, Radial)

/// Shows a sprite, or without one a plain colour. With neither it is an unseen area that catches the pointer.
class Image final : public Graphic {
public:
    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> newSprite);

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    /// How far a tiled sprite is scrolled, in tiles.
    Vec2 TileOffset() const { return _tileOffset; }
    void SetTileOffset(Vec2 offset) { _tileOffset = glm::fract(offset); }

    float PreferredExtent(int axis) const override;
    void Paint(CanvasPainter& painter) const override;
    /// Draws the same shape in another way.
    void PaintAs(CanvasPainter& painter, Color tint, QuadEffect effect) const;

    /// A bare name is a sprite of the interface atlas, and may stand in place of the fields.
    void ReadFrom(const DataNode& node, const DataReader& reader);

private:
    /// The largest rectangle of the sprite's shape in the object's own.
    Rect FittedArea() const;
    void PaintWhole(CanvasPainter& painter, Color tint, QuadEffect effect) const;
    void PaintSlices(CanvasPainter& painter, Color tint, QuadEffect effect) const;
    void PaintTiles(CanvasPainter& painter, Color tint, QuadEffect effect) const;

    Asset<Sprite> sprite;
    ImageMode mode = ImageMode::Fit;
    FillMethod fill = FillMethod::Horizontal;
    float fillAmount = 1;
    /// The size of the borders and tiles, as a share of the drawn one.
    float detail = 1;
    bool additive = false;

    Vec2 _tileOffset{0};

    BOOST_DESCRIBE_CLASS(Image, (Graphic), (), (), (sprite, mode, fill, fillAmount, detail, additive))
};

} // namespace velmora
