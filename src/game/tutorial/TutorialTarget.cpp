/*
 * Lets lessons find scene objects by tag name: a target with a named tag registers on waking, and
 * GetTarget looks it up, giving an empty reference for an unknown name.
 */
#include "game/tutorial/TutorialTarget.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(TutorialTarget);

void TutorialTarget::OnWake() {
    if (!targetTag.Name.empty()) SOTutorialTargetContainer::Instance().AddTarget(targetTag, *this);
}

void TutorialTarget::OnDestroy() {
    SOTutorialTargetContainer::Instance().RemoveTarget(targetTag);
}

Ref<TutorialTarget> SOTutorialTargetContainer::GetTarget(std::string_view tagName) const {
    const auto found = _targets.find(tagName);
    return found == _targets.end() ? nullptr : found->second;
}

} // namespace velmora
