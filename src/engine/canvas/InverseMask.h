#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

namespace velmora {

/// Covers its rectangle with a colour, but for a hole of a sprite's shape where another rectangle is.
class InverseMask final : public Graphic {
public:
    void Paint(CanvasPainter& painter) const override;

private:
    Asset<Sprite> shape;
    Ref<RectTransform> hole;

    BOOST_DESCRIBE_CLASS(InverseMask, (Graphic), (), (), (shape, hole))
};

} // namespace velmora
