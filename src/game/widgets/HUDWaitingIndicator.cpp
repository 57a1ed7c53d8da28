/*
 * Drives the icon, the fill and the scale and shake tweens of a waiting badge. The swell, the
 * reset and the hiding all scale the same root through ScaleAnew, so the latest call wins.
 */
#include "game/widgets/HUDWaitingIndicator.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/ResourceService.h"

namespace velmora {
namespace {

constexpr float WorkingScale = 1.1F;
constexpr float SwellSeconds = 0.7F;
constexpr float ResetSeconds = 0.25F;
constexpr float HideSeconds = 0.3F;

// The running tween is killed first, since two scale tweens on one transform would both write its
// scale. The new one sets out from wherever the old one stopped.
Tween ScaleAnew(Transform& transform, float scale, float seconds) {
    Tweens::Kill(transform);
    return Tweens::Scale(transform, scale, seconds);
}

} // namespace

VELMORA_COMPONENT(HUDWaitingIndicator);

void HUDWaitingIndicator::SetIconByType(HUDIconType type) {
    SetIconSprite(ResourceService::LoadAsset<Sprite>(PathAttribute::GetPath(type)));
}

void HUDWaitingIndicator::SetIconSprite(Asset<Sprite> sprite) {
    iconImage->SetSprite(std::move(sprite));
}

void HUDWaitingIndicator::SetFill(float fillAmount) {
    fillImage->SetFillAmount(fillAmount);
}

float HUDWaitingIndicator::FillAmount() const {
    return fillImage->FillAmount();
}

void HUDWaitingIndicator::PlayScaleImpact() {
    ScaleAnew(*root, WorkingScale, SwellSeconds).SetEase(Ease::OutBack);
}

void HUDWaitingIndicator::PlayScaleReset() {
    ScaleAnew(*root, 1, ResetSeconds);
}

Routine HUDWaitingIndicator::CoHideRoutine() {
    co_await ScaleAnew(*root, 0, HideSeconds).SetEase(Ease::InBack);
}

void HUDWaitingIndicator::PlayShake(float duration, Shake shake) {
    // Kills what is tweening the root, while the shake itself runs on the root's RectTransform and
    // moves only its anchored position.
    Tweens::Kill(*root);
    RectTransform& place = *root->Object().GetComponent<RectTransform>();
    // An earlier shake is finished, so that it ends where it began.
    Tweens::Kill(place, true);
    Tweens::ShakeAnchoredPosition(place, duration, shake).SetEase(Ease::Linear);
}

void HUDWaitingIndicator::PlayShowEffect() {
    Tweens::Kill(*root);
    // CoHideRoutine leaves the root at scale 0, so a badge shown again needs its full scale back
    // before the base effect runs.
    root->SetLocalScale(1);
    HUDBase::PlayShowEffect();
}

} // namespace velmora
