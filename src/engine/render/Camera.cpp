/*
 * Derives the visible rectangle from the object's position, `size` and the picture's aspect ratio,
 * and is listed in the render scene only while enabled.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace velmora {

VELMORA_COMPONENT(Camera);

Vec2Int Camera::PixelSize() const {
    return _target ? _target->Size() : World::Current().ScreenSize();
}

Rect Camera::View() const {
    const Vec2 pixels = PixelSize();
    // With `size` 5 and 1920 by 1080 pixels, the view is about 17.8 by 10 units.
    return Rect::Around(GetTransform().Position2D(), 2 * size * Vec2(pixels.x / pixels.y, 1));
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return WorldToViewport(point) * Vec2(World::Current().ScreenSize());
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return ViewportToWorld(pixel / Vec2(World::Current().ScreenSize()));
}

void Camera::OnEnable() {
    RenderScene::Current().Add(*this);
}

void Camera::OnDisable() {
    RenderScene::Current().Remove(*this);
}

} // namespace velmora
