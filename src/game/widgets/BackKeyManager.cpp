/*
 * Keeps the listeners in the order they were pushed and, when the back key is released, calls only
 * the last one. Push and Pop are static and find the manager themselves; Pop does nothing when
 * there is none.
 */
#include "game/widgets/BackKeyManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Input.h"

namespace velmora {

VELMORA_COMPONENT(BackKeyManager);

void BackKeyManager::Push(IBackKeyListener& listener) {
    if (const auto manager = Instance()) manager->_backKeyListeners.emplace_back(listener);
}

void BackKeyManager::Pop(const IBackKeyListener& listener) {
    const auto manager = Existing();
    if (!manager) return;
    auto& listeners = manager->_backKeyListeners;
    // Takes off the first match only, so a listener that was pushed twice stays listed once.
    if (const auto found = std::ranges::find(listeners, &listener, &Ref<IBackKeyListener>::Get);
        found != listeners.end())
        listeners.erase(found);
}

void BackKeyManager::OnWake() {
    SingletonTemplate::OnWake();
    if (IsInstance()) Object().KeepAcrossScenes();
}

void BackKeyManager::OnUpdate() {
    if (!Input::WasKeyReleased(Key::Back)) return;
    // Popups that went with their scene never closed.
    std::erase(_backKeyListeners, nullptr);
    // The call does not remove the listener, which gets the next press too unless it has called
    // Pop.
    if (!_backKeyListeners.empty()) _backKeyListeners.back()->OnPressedBackKey();
}

} // namespace velmora
