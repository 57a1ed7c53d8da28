/*
 * Puts the main camera's target texture on the screen layer, at the start and again whenever that
 * camera raises `OnUpdateScreenSize`. Without a main camera the layer gets no texture, and nothing
 * is connected.
 */
#include "game/widgets/ScreenCanvas.h"

#include "engine/canvas/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/stage/MainCamera.h"

namespace velmora {

VELMORA_COMPONENT(ScreenCanvas);

void ScreenCanvas::OnStart() {
    if (const auto camera = MainCamera::Instance())
        camera->OnUpdateScreenSize.Connect(*this, &ScreenCanvas::UpdateRenderTextureLayers);
    UpdateRenderTextureLayers();
}

void ScreenCanvas::UpdateRenderTextureLayers() {
    const auto camera = MainCamera::Instance();
    screenLayer->SetTexture(camera ? camera->Cam().TargetTexture() : nullptr);
}

} // namespace velmora
