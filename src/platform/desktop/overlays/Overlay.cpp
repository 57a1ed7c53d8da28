/*
 * Scales a held button down and back, opens overlays from their templates, and passes a released
 * back key to the overlay while keeping that key from whatever updates later.
 */
#include "platform/desktop/overlays/Overlay.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace velmora {
namespace {

constexpr float PressedScale = 0.94F;

} // namespace

VELMORA_COMPONENT(OverlayButton);

void OverlayButton::OnPointerDown(const PointerEvent&) {
    GetTransform().SetLocalScale(PressedScale);
}

void OverlayButton::OnPointerUp(const PointerEvent&) {
    GetTransform().SetLocalScale(1);
}

SceneObject& Overlay::Open(std::string_view name) {
    SceneObject& object = World::Current().Add(Assets().Load<Template>("Platform/" + std::string(name))->Build());
    object.KeepAcrossScenes();
    return object;
}

void Overlay::OnUpdate() {
    const bool isBack = Input::WasKeyReleased(Key::Back);
    // Swallowed on every update, not just on a release, so that the game misses the press as well.
    Input::Swallow(Key::Back);
    if (isBack) OnPressedBackKey();
}

} // namespace velmora
