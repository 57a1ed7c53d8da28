/*
 * Swells a floor pad while the player stands on it and lets it settle again, driven by the stay
 * and exit signals of its zone. Both directions share one flag, so repeated signals start a single
 * tween. Retiring the pad is separate: it scales the whole object, while the swelling scales only
 * the canvas.
 */
#include "game/hotel/facilities/Foothold.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/units/AnimalUnit.h"
#include "game/progression/UnlockConditionBehaviour.h"

namespace velmora {

VELMORA_COMPONENT(WorkFoothold);
VELMORA_COMPONENT(StockItemFoothold);

namespace {

constexpr float SwollenScale = 1.1F;
constexpr float SwellDuration = 0.3F;
constexpr float ShrinkDuration = 0.2F;

} // namespace

bool Foothold::CanInteraction() const {
    return interactableZone && interactableZone->IsEnabled();
}

void Foothold::OnEnable() {
    interactableZone->OnStayZone.Connect(*this, &Foothold::OnStayInteractableZone);
    interactableZone->OnExitZone.Connect(*this, &Foothold::OnExitInteractableZone);
}

void Foothold::OnDisable() {
    interactableZone->OnStayZone.Disconnect(*this);
    interactableZone->OnExitZone.Disconnect(*this);
    // With the signals disconnected, no exit would bring a swollen pad back to its normal size.
    ShowScaleDownAnimation();
}

void Foothold::OnStayInteractableZone(AnimalUnit& unit) {
    if (unit.IsPlayer()) ShowScaleUpAnimation();
}

void Foothold::OnExitInteractableZone(AnimalUnit& unit) {
    if (unit.IsPlayer()) ShowScaleDownAnimation();
}

void Foothold::ShowScaleUpAnimation() {
    // Stay signals repeat on every fixed step, and without this flag each would kill the tween and
    // start it over.
    if (std::exchange(_isSwollen, true)) return;
    Tweens::Kill(*canvas);
    Tweens::Scale(*canvas, SwollenScale, SwellDuration);
}

void Foothold::ShowScaleDownAnimation() {
    if (!std::exchange(_isSwollen, false)) return;
    Tweens::Kill(*canvas);
    Tweens::Scale(*canvas, 1, ShrinkDuration);
}

Routine Foothold::CoDisableInteractionProcess(float duration) {
    // Turns CanInteraction false before the shrinking starts, so an owner can tell that the pad is
    // already retiring.
    interactableZone->SetEnabled(false);
    Tweens::Kill(GetTransform());
    co_await Tweens::Scale(GetTransform(), 0, duration).SetEase(Ease::InBack);
}

} // namespace velmora
