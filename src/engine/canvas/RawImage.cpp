/*
 * Paints the texture over the element's area in its colour, and nothing while none is set.
 */
#include "engine/canvas/RawImage.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RawImage);

void RawImage::Paint(CanvasPainter& painter) const {
    if (_texture) painter.AddRect(_texture.get(), Area(), _uvRect, GetColor());
}

} // namespace velmora
