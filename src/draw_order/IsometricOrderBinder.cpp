/*
 * Links a box to the component that draws it. While a binder is enabled, an order given to the box
 * arrives through its signal and is set on a sorting group or a sprite renderer. In the other
 * direction the world asks through the box whether it can be left out of a culled sort, and the
 * binder answers from what is visible.
 */
#include "draw_order/IsometricOrderBinder.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(IsometricSortingGroup);
VELMORA_COMPONENT(IsometricSpriteRenderer);

void IsometricOrderBinder::OnEnable() {
    if (!targetIsoObject) targetIsoObject = GetComponent<IsometricObject>();
    targetIsoObject->OnChangeOrder.Connect(*this, &IsometricOrderBinder::OnChangeOrder);
    targetIsoObject->OnUpdateCorners.Connect(*this, &IsometricOrderBinder::OnUpdateCorners);
    targetIsoObject->OnShouldIgnoreSort = [this] { return OnShouldIgnoreSort(); };
}

void IsometricOrderBinder::OnDisable() {
    if (!targetIsoObject) return;
    targetIsoObject->OnChangeOrder.Disconnect(*this);
    targetIsoObject->OnUpdateCorners.Disconnect(*this);
    // The function holds this binder's address, so it must not outlive the binder's enabled time.
    // A box without one reports that it should be ignored.
    targetIsoObject->OnShouldIgnoreSort = nullptr;
}

SortingGroup& IsometricSortingGroup::GetSortingGroup() {
    if (!_sortingGroup) _sortingGroup = GetComponent<SortingGroup>();
    return *_sortingGroup;
}

void IsometricSortingGroup::OnWake() {
    // Inactive children are included because they may be shown later. The list is not gathered
    // again, so renderers added after waking do not count.
    _spriteRenderers = GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
}

void IsometricSortingGroup::OnChangeOrder(int order) {
    GetSortingGroup().SetSortingOrder(order);
}

bool IsometricSortingGroup::OnShouldIgnoreSort() const {
    const auto isVisible = [](const Ref<SpriteRenderer>& renderer) { return renderer && renderer->IsVisible(); };
    // A group that found no renderers is still sorted while its object is active; only a group
    // with renderers can be ignored for having none visible.
    return !Object().IsActive() || (!_spriteRenderers.empty() && std::ranges::none_of(_spriteRenderers, isVisible));
}

SpriteRenderer& IsometricSpriteRenderer::GetSpriteRenderer() const {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<SpriteRenderer>();
    return *_spriteRenderer;
}

void IsometricSpriteRenderer::OnChangeOrder(int order) {
    GetSpriteRenderer().SetSortingOrder(order);
}

bool IsometricSpriteRenderer::OnShouldIgnoreSort() const {
    return !GetSpriteRenderer().IsVisible();
}

} // namespace velmora
