/*
 * Shows one of two images to match the tab's state; a click bounces the button, gives it the
 * chosen look and runs the action.
 */
#include "game/widgets/TabIndexButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/widgets/CommonButton.h"

namespace velmora {
namespace {

constexpr float BounceHeight = 1.1F;
constexpr float BounceSeconds = 1;

} // namespace

VELMORA_COMPONENT(TabIndexButton);

void TabIndexButton::SetOnClickAction(std::function<void()> onClick) {
    // Without this, an earlier action would run as well.
    button->OnClickButton.Clear();
    button->OnClickButton.Connect(*this, [this, onClick = std::move(onClick)] {
        Tweens::ScaleY(GetTransform(), 1, BounceSeconds).From(BounceHeight).SetEase(Ease::OutElastic);
        SetActive(true);
        if (onClick) onClick();
    });
}

void TabIndexButton::SetActive(bool isActive) {
    focusOnImage->SetActive(isActive);
    focusOffImage->SetActive(!isActive);
}

void TabIndexButton::OnDisable() {
    // A bounce cut short would otherwise leave the button stretched.
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(1);
}

} // namespace velmora
