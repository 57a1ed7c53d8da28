/*
 * Turns a sprite with its flips and tint into one polygon for the draw list, and works out the
 * world rectangle for culling; both use LocalRect, so they agree on where the sprite is.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(SpriteRenderer);

std::optional<Rect> SpriteRenderer::Bounds() const {
    if (!sprite) return std::nullopt;
    const Transform& transform = GetTransform();
    const BoundsCache key{sprite.get(), transform.Revision(), flipX, flipY};
    // Tint and hit blend are not compared, since they move no edge.
    if (_boundsCache.sprite != key.sprite || _boundsCache.transformRevision != key.transformRevision ||
        _boundsCache.flipX != key.flipX || _boundsCache.flipY != key.flipY)
        _boundsCache = {key.sprite, key.transformRevision, flipX, flipY, transform.TransformRect(LocalRect())};
    return _boundsCache.bounds;
}

void SpriteRenderer::Draw(DrawList& list) const {
    list.AddPolygon(sprite->texture.get(), GetTransform().Matrix(), LocalRect(), sprite->uv, sprite->outline, color,
                    {.hitBlend = flashes ? _hitBlend : 0, .isAdditive = additive});
}

// The flip mirrors about the pivot: a span from -0.3 to 0.7 becomes 0.3 to -0.7.
Rect SpriteRenderer::LocalRect() const {
    const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    const Rect bounds = sprite->Bounds();
    return {bounds.min * flip, bounds.max * flip};
}

} // namespace velmora
