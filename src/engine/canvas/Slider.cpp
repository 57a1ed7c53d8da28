/*
 * Clamps the value to 0 to 1, with NaN as 0, and shows it through the horizontal anchors of fill
 * and handle.
 */
#include "engine/canvas/Slider.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Slider);

void Slider::SetValue(float newValue) {
    value = std::isnan(newValue) ? 0 : Clamp01(newValue);
    if (fill) fill->SetAnchorMax({value, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({value, handle->AnchorMin().y}, {value, handle->AnchorMax().y});
}

} // namespace velmora
