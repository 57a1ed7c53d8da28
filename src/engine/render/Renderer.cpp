/*
 * Registers sorting groups and renderers with the current scene while they are enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(SortingGroup);

void SortingGroup::OnEnable() {
    RenderScene::Current().Add(*this);
}

void SortingGroup::OnDisable() {
    RenderScene::Current().Remove(*this);
}

// This asks the registered cameras alone, so a renderer can count as visible even while the scene
// is hidden.
bool Renderer::IsVisible() const {
    return IsActiveAndEnabled() && RenderScene::Current().IsInAnyView(*this);
}

void Renderer::OnEnable() {
    RenderScene::Current().Add(*this);
}

void Renderer::OnDisable() {
    RenderScene::Current().Remove(*this);
}

} // namespace velmora
