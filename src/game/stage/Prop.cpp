/*
 * Shows either the root or the placeholder, chosen at start by the unlock state and swapped when
 * the unlock comes later.
 */
#include "game/stage/Prop.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Prop);

void Prop::OnStart() {
    const auto show = [this](bool isShown) {
        if (root) root->SetActive(isShown);
        if (placeholder) placeholder->SetActive(!isShown);
    };
    show(IsUnlocked());
    // IsUnlocked is false only when there is a condition, so the pointer is set here.
    if (!IsUnlocked()) unlockConditionBehaviour->OnUnlock.Connect(*this, [show] { show(true); });
}

} // namespace velmora
