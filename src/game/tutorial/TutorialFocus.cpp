/*
 * Darkens the canvas around a hole that eases towards its target, and lets a routine wait until
 * the hole is pressed. The focusing methods set the target and Open places the hole. OnLateUpdate
 * then follows the target each frame and redraws the panels. ClearTarget only forgets the target,
 * and the same update fades the overlay out and hides it.
 */
#include "game/tutorial/TutorialFocus.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/PopupManager.h"

namespace velmora {
namespace {

// What each frame adds to the opacity, and how much of the remaining way the hole goes.
constexpr float FadeStep = 0.05F;
constexpr float EaseShare = 0.3F;
// The hole opens at twice its size and closes in: for a width of 100 it starts at 200, then goes
// to 170 and 149.
constexpr float OpeningScale = 2;

// Empty without popups, which matches the empty home of a rectangle outside any popup, so
// WaitForClick can compare the two directly.
Ref<PopupBase> TopPopup() {
    return PopupManager::IsAnyOpenPopup() ? PopupManager::OpenPopups().back() : nullptr;
}

} // namespace

VELMORA_COMPONENT(TutorialFocus);

void TutorialFocus::Init(Camera& worldCam) {
    _worldCam = worldCam;
}

void TutorialFocus::FocusTarget(RectTransform& rect, Vec2 padding) {
    _targetTransform = rect;
    _padding = padding;
    Open(rect.WorldRect().Center(), rect.Size());
}

void TutorialFocus::FocusTarget(Vec2 position, Vec2 size) {
    _targetTransform = nullptr;
    Open(position, size);
}

void TutorialFocus::FocusWorldTarget(RectTransform& rect, Vec2 padding) {
    // Has to come first, since Open already converts the position through this camera.
    _focusCam = _worldCam;
    FocusTarget(rect, padding);
}

void TutorialFocus::FocusWorldTarget(Vec2 position, Vec2 size) {
    _focusCam = _worldCam;
    FocusTarget(position, size);
}

void TutorialFocus::Open(Vec2 position, Vec2 size) {
    _targetPosition = position;
    _targetSize = size;
    _currentPosition = OnOverlay(position);
    _currentSize = size * OpeningScale;
    canvasGroup->SetBlocksPointer(true);
    Object().SetActive(true);
    RefreshFocusArea();
}

void TutorialFocus::ClearTarget() {
    _targetTransform = nullptr;
    _targetSize.reset();
    _focusCam = nullptr;
    _padding = Vec2(0);
    canvasGroup->SetBlocksPointer(false);
}

Routine TutorialFocus::WaitForClick(Ref<RectTransform> rect, Vec2 padding, std::function<void()> onClick) {
    _isClicked = false;
    button->SetOnClickAction([this, onClick = std::move(onClick)] {
        // A press while the overlay is fading out has no target any more and must not count.
        if (!_targetTransform) return;
        _isClicked = true;
        if (onClick) onClick();
        ClearTarget();
    });

    const Ref<PopupBase> home = rect->GetComponentInParent<PopupBase>();
    for (; !_isClicked && rect; co_await NextFrame()) {
        const bool isShown = rect->Object().IsActive();
        // A hidden rectangle in a popup ends the wait without a click; one outside a popup is
        // waited for.
        if (home && !isShown) break;

        if (!isShown || TopPopup() != home)
            ClearTarget();
        else if (!_targetTransform)
            FocusTarget(*rect, padding);
    }
    ClearTarget();
}

Routine TutorialFocus::WaitForClick(Ref<CommonButton> target, Vec2 padding) {
    button->SetOnPointerDownAction([target] { target->OnPointerDown(); });
    // The overlay's own button has made the sound.
    button->SetOnPointerUpAction([target] { target->OnPointerUp({.isTakenOver = true}); });
    co_await WaitForClick(RectTransform::Of(*target), padding, [target] { target->Click(false); });
    // The handlers hold the old button, and a later wait for a plain rectangle would otherwise
    // still press it.
    button->SetOnPointerDownAction({});
    button->SetOnPointerUpAction({});
}

Vec2 TutorialFocus::OnOverlay(Vec2 position) const {
    return _focusCam ? Canvas::ScreenCamera().ScreenToWorld(_focusCam->WorldToScreen(position)) : position;
}

void TutorialFocus::OnLateUpdate() {
    if (_targetTransform && !_targetTransform->Object().IsActive()) ClearTarget();
    if (_targetTransform) {
        _targetPosition = _targetTransform->WorldRect().Center();
        _targetSize = _targetTransform->Size();
    }
    if (_targetSize) {
        _currentPosition = Lerp(_currentPosition, OnOverlay(_targetPosition), EaseShare);
        _currentSize = Lerp(_currentSize, *_targetSize, EaseShare);
        RefreshFocusArea();
    }
    // At 0.05 a frame, a full fade takes 20 frames.
    canvasGroup->SetAlpha(canvasGroup->Alpha() + (_targetSize ? FadeStep : -FadeStep));
    Object().SetActive(canvasGroup->Alpha() > 0);
}

void TutorialFocus::RefreshFocusArea() const {
    const Vec2 half = RectTransform::Of(*this).Size() / 2.0F;
    const Vec2 middle = GetTransform().InverseTransformPoint(_currentPosition);
    const Vec2 hole = _currentSize + _padding;
    center->SetAnchoredPosition(middle);
    center->SetSize(hole);

    // With half the width 500, the middle at 100 and a hole of 200, the left panel gets 500 and
    // the right 300, which fills 1000. A hole that reaches past an edge leaves that panel at 0,
    // not negative.
    const Vec2 before = glm::max(half + middle - hole / 2.0F, 0.0F);
    const Vec2 after = glm::max(half - middle - hole / 2.0F, 0.0F);
    left->SetWidth(before.x);
    right->SetWidth(after.x);
    top->SetAnchoredX(middle.x);
    top->SetSize({hole.x, after.y});
    bottom->SetAnchoredX(middle.x);
    bottom->SetSize({hole.x, before.y});
}

} // namespace velmora
