/*
 * Moves the image's tile offset each frame, scaled by the frame's time so that the drift keeps its
 * speed at any frame rate.
 */
#include "game/widgets/FlowingImage.h"

#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(FlowingImage);

void FlowingImage::OnWake() {
    _image = GetComponent<Image>();
}

void FlowingImage::OnUpdate() {
    _image->SetTileOffset(_image->TileOffset() + direction * speed * Time::Delta());
}

} // namespace velmora
