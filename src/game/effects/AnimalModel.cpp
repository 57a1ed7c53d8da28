/*
 * Passes animation events on to the costume changer as expressions, and lets callers set animator
 * flags and play haptics. Waking comes first, since it connects the events and finds out whether
 * this is the player's model.
 */
#include "game/effects/AnimalModel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/CostumeChanger.h"
#include "game/effects/Haptic.h"

namespace velmora {

VELMORA_COMPONENT(AnimalModel);

namespace {

/// Each cat breathes at a pace of its own, up to this.
constexpr float MaxIdleSpeed = 1.65F;

} // namespace

void AnimalModel::OnWake() {
    // Decided once from the parent's layer; a later change of parent goes unnoticed.
    _isPlayerModel = Object().Parent() && Object().Parent()->GetLayer() == Layer::Player;
    if (!animator) return;
    animator->SetFloat("IdleSpeed", Random().Range(1.0F, MaxIdleSpeed));
    animator->OnEvent.Connect(*this, &AnimalModel::OnAnimationEvent);
}

void AnimalModel::OnAnimationEvent(const std::string& expressionName) {
    AnimalExpressionType expression{};
    const bool isExpression = boost::describe::enum_from_string(expressionName.c_str(), expression);
    // An event whose name is no enumerator passes an empty optional, not the default value of
    // `expression`.
    costumeChanger->SetPassingExpression(isExpression ? std::optional(expression) : std::nullopt);
}

void AnimalModel::SetFlag(std::string_view parameter, bool isOn) {
    if (animator) animator->SetBool(parameter, isOn);
}

void AnimalModel::SetExpression(AnimalExpressionType expression) {
    costumeChanger->SetExpression(expression);
}

void AnimalModel::PlayHaptic(const std::string& id, float seconds) const {
    // Models other than the player's ignore the call, so callers need not check.
    if (_isPlayerModel) Haptic::Play(id, seconds);
}

void AnimalModel::PlayHapticOnce() const {
    if (_isPlayerModel) Haptic::PlayOnce();
}

void AnimalModel::StopHaptic(const std::string& id) const {
    if (_isPlayerModel) Haptic::Stop(id);
}

} // namespace velmora
