/*
 * Plays the entrance and exit of an offer button and passes its taps to the subclass. Each
 * enabling replays the entrance from scratch, so the zero scale and alpha that Disappear leaves
 * behind need no reset.
 */
#include "game/screens/offers/OfferButton.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/RectTransform.h"
#include "game/widgets/CommonButton.h"

namespace velmora {
namespace {

constexpr float SlideDistance = 130;

} // namespace

void OfferButton::OnWake() {
    button->OnClickButton.Connect(*this, &OfferButton::OnClickOfferButton);
}

void OfferButton::OnEnable() {
    _animation.Kill();
    _animation = Tweens::NewSequence(*this)
                     .Append(Tweens::Scale(GetTransform(), 1, 0.3F).From(0.0F).SetEase(Ease::OutQuart))
                     .Join(Tweens::Fade(*canvasGroup, 1, 0.5F).From(0.0F))
                     .Join(Tweens::AnchoredMoveX(*root, 0, 0.6F).From(SlideDistance).SetEase(Ease::OutBack));
}

void OfferButton::Disappear() {
    // The entrance may still be driving the same scale and alpha, so it has to end before the exit
    // starts.
    _animation.Kill(true);
    _animation = Tweens::NewSequence(*this)
                     .Append(Tweens::Scale(GetTransform(), 0, 0.3F).SetEase(Ease::InOutQuart))
                     .Join(Tweens::Fade(*canvasGroup, 0, 0.2F))
                     .OnComplete([this] { Object().SetActive(false); });
}

} // namespace velmora
