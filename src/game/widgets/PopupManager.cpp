/*
 * Keeps the open popups in a list, oldest first, and settles which of them show their bodies.
 * Opening appends to the list and releasing erases from it; both then refresh the canvas order and
 * the covering, while a pause refreshes only the covering. `Open` needs a manager in the scene;
 * the lookups and `Release` do without one.
 */
#include "game/widgets/PopupManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

#include <ranges>

namespace velmora {

VELMORA_COMPONENT(PopupManager);

void PopupManager::OnWake() {
    SingletonComponent::OnWake();
    World::Current().OnPause.Connect(*this, &PopupManager::OnPause);
}

PopupBase& PopupManager::Open(std::string_view address) {
    PopupManager& manager = *Instance();
    PopupBase& popup = *ResourceService::Instantiate<PopupBase>(address, manager.root);
    manager._popups.emplace_back(popup);
    manager.UpdateSortingOrder();
    popup.Open();
    popup.Object().SetAsLastSibling();
    ShowTheTopPopupAlone();
    return popup;
}

std::span<const Ref<PopupBase>> PopupManager::OpenPopups() {
    const Ref<PopupManager> manager = Instance();
    // The span looks into the list itself, so opening or releasing a popup while walking it can
    // leave the span dangling.
    return manager ? manager->_popups : std::span<const Ref<PopupBase>>();
}

Ref<PopupBase> PopupManager::GetOpenPopup(const std::type_info& type) {
    for (const Ref<PopupBase>& popup : OpenPopups())
        if (const PopupBase* each = popup.Get(); each && typeid(*each) == type) return popup;
    return {};
}

void PopupManager::Release(PopupBase& popup) {
    if (const Ref<PopupManager> manager = Instance()) {
        std::erase(manager->_popups, &popup);
        manager->UpdateSortingOrder();
        ShowTheTopPopupAlone();
    }
    ResourceService::Destroy(popup);
}

void PopupManager::UpdateSortingOrder() const {
    // The popups share one canvas, so a single urgent one lifts the whole layer.
    const bool isUrgent = std::ranges::any_of(_popups, &PopupBase::ShowsOverLoading);
    root->GetCanvas()->SetSortingOrder(isUrgent ? orderOverLoading : order);
}

void PopupManager::ShowTheTopPopupAlone() {
    const Ref<PopupManager> manager = Instance();
    if (!manager) return;
    bool isCovered = manager->_isPaused;
    for (const Ref<PopupBase>& popup : manager->_popups | std::views::reverse) {
        if (!popup) continue;
        popup->SetCovered(isCovered);
        // With A, B and a closing C on top, C and B show and A is covered.
        isCovered = isCovered || !popup->IsClosing();
    }
}

void PopupManager::OnPause(bool isPaused) {
    _isPaused = isPaused;
    ShowTheTopPopupAlone();
}

} // namespace velmora
