/*
 * Places a line on the popup layer, plays one sequence of drift and fade, and destroys the toast
 * at its end. `Spawn` needs a `PopupManager` in the scene.
 */
#include "game/widgets/ToastMessage.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/TranslationText.h"
#include "game/widgets/PopupManager.h"

namespace velmora {
namespace {

constexpr Vec2 DefaultOffset{0, -350};
constexpr float EndY = -300;
constexpr float DriftSeconds = 1.3F;
constexpr float FadeStart = 0.85F;
constexpr float FadeSeconds = 0.5F;

} // namespace

VELMORA_COMPONENT(ToastMessage);

ToastMessage& ToastMessage::Spawn(std::string text) {
    ToastMessage& toast = *ResourceService::Instantiate<ToastMessage>(Path.address, PopupManager::Instance()->Root());
    RectTransform::Of(toast).SetAnchoredPosition(DefaultOffset);
    toast.Init(std::move(text));
    return toast;
}

void ToastMessage::Init(std::string text) {
    translationText->SetText(std::move(text));
    // A reused toast would still have the alpha of 0 from its last fade.
    body->SetAlpha(1);
    // The drift ends at 1.3 seconds and the fade runs from 0.85 to 1.35, so the toast goes once it
    // is invisible.
    Tweens::NewSequence(*this)
        .Append(Tweens::AnchoredMoveY(body->GetRect(), EndY, DriftSeconds).From(startY).SetEase(Ease::OutSine))
        .Insert(FadeStart, Tweens::Fade(*body, 0, FadeSeconds).SetEase(Ease::InQuint))
        .OnComplete([this] { ResourceService::Destroy(*this); });
}

} // namespace velmora
