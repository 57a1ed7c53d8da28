#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace velmora {

/// Draws one sprite with its pivot at the object's position.
class SpriteRenderer : public Renderer {
public:
    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> newSprite) { sprite = std::move(newSprite); }

    Color GetColor() const { return color; }
    void SetColor(Color tint) { color = tint; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    bool FlipX() const { return flipX; }
    void SetFlipX(bool isFlipped) { flipX = isFlipped; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool isFlipped) { flipY = isFlipped; }

    /// Whether the renderer shows its hit blend.
    bool HasHitBlend() const { return flashes; }
    /// From the normal look (0) to a white flash (1), for this renderer alone.
    float HitBlend() const { return _hitBlend; }
    void SetHitBlend(float blend) { _hitBlend = blend; }

    std::optional<Rect> Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    /// The sprite's rectangle in the object's space; a flipped axis runs backwards.
    Rect LocalRect() const;

    /// The bounds as they were last worked out, which hold while the transform, the sprite and the flips are the same.
    /// Culling asks for them several times in every frame.
    struct BoundsCache {
        const Sprite* sprite = nullptr;
        std::uint32_t transformRevision = 0;
        bool flipX = false;
        bool flipY = false;
        Rect bounds;
    };

    Asset<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool flashes = true;
    bool additive = false;

    float _hitBlend = 0;
    mutable BoundsCache _boundsCache;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Renderer), (), (), (sprite, color, flipX, flipY, flashes, additive))
};

} // namespace velmora
