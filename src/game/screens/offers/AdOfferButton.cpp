/*
 * Runs a timed offer through three stages: Init arms the timer and shows the button, OnUpdate
 * drains the gauge, and running out starts Disappear. From then on _isLeaving blocks both further
 * updates and clicks.
 */
#include "game/screens/offers/AdOfferButton.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

VELMORA_COMPONENT(AdOfferButton);

void AdOfferButton::Init(std::string_view text, float durationSec, Asset<Sprite> icon, std::function<void()> onClick) {
    amountText->SetText(text);
    cashIcon->SetSprite(std::move(icon));
    timeGaugeFill->SetFillAmount(1);
    _onClick = std::move(onClick);
    _timer = Timer(durationSec);
    _isPaused = false;

    // An offer that is still there, perhaps on its way out, comes in anew.
    Hide();
    // Going inactive and active again makes OnEnable run, which clears the leaving and held flags
    // of an earlier offer.
    Object().SetActive(true);
}

void AdOfferButton::OnWake() {
    OfferButton::OnWake();
    Button().OnPointerDownEvent.Connect(*this, [this] { _isHeld = true; });
    Button().OnPointerUpEvent.Connect(*this, [this] { _isHeld = false; });
}

void AdOfferButton::OnEnable() {
    OfferButton::OnEnable();
    _isLeaving = false;
    // A button disabled in mid-press may get no pointer-up, and a flag left set would stop the
    // gauge for good.
    _isHeld = false;
}

void AdOfferButton::OnUpdate() {
    if (_isPaused || _isLeaving || _isHeld) return;

    _timer.Update(Time::Delta());
    // With a duration of 30 seconds and 7.5 elapsed, the fill is 0.75.
    timeGaugeFill->SetFillAmount(1 - _timer.Elapsed() / _timer.Duration());
    _isLeaving = _timer.IsTimeOut();
    if (_isLeaving) Disappear();
}

void AdOfferButton::OnClickOfferButton() {
    if (!_isLeaving) _onClick();
}

} // namespace velmora
