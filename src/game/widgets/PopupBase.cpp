#include "game/widgets/PopupBase.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/PopupManager.h"
#include "game/widgets/PopupTopPart.h"

namespace velmora {
namespace {

constexpr float RiseDistance = 60;
constexpr float RiseSeconds = 0.28F;
constexpr float FadeInSeconds = 0.2F;
constexpr float CloseSeconds = 0.1F;
constexpr float ClosedScale = 0.9F;

} // namespace

VELMORA_COMPONENT(PopupBase);

void PopupBase::OnEnable() {
    _isHeld = _isLeaving = _isClosing = false;
    // A popup that left from under another comes out of the pool whole.
    SetCovered(false);
    const PopupFrame& frame = Frame();
    frame.body->GetTransform().SetLocalScale(1);
    SetBodyTakesPointer(true);
    if (frame.closeButton) frame.closeButton->OnClickButton.Connect(*this, &PopupBase::Close);
    if (frame.hidingPanel && closeOnClickOutside) frame.hidingPanel->OnClick.Connect(*this, &PopupBase::Close);
}

void PopupBase::OnDisable() {
    if (const auto& button = Frame().closeButton) button->OnClickButton.Disconnect(*this, &PopupBase::Close);
    BackKeyManager::Pop(*this);
}

// Its whole panel goes, and not only what looks like the top popup's own: round a smaller popup over it, its ribbon,
// its buttons or a line of its text would read as part of that one.
void PopupBase::SetCovered(bool isCovered) {
    SceneObject& body = Frame().body->Object();
    if (!body.GetComponent<PopupTopPart>()) body.AddComponent<PopupTopPart>();
    for (const Ref<PopupTopPart>& part : GetComponentsInChildren<PopupTopPart>(Inactive::Include))
        part->SetCovered(isCovered);
}

void PopupBase::Open() {
    StartRoutine(PlayOpenProcess());
    BackKeyManager::Push(*this);
}

void PopupBase::Close() {
    if (_isAnimating || _isHeld || !Object().IsActive()) return;
    _isLeaving = true;
    BackKeyManager::Pop(*this);
    StartRoutine(PlayCloseProcess());
}

void PopupBase::CloseWhenOpened() {
    _isLeaving = true;
    Close();
}

Routine PopupBase::PlayOpenProcess() {
    _isAnimating = true;
    co_await OpenAnimation();
    _isAnimating = false;
    if (_isLeaving) Close();
}

Routine PopupBase::PlayCloseProcess() {
    // A second tap on a fading popup must not claim or buy twice.
    SetBodyTakesPointer(false);
    _isAnimating = true;
    // The popup under it shows as it fades.
    _isClosing = true;
    PopupManager::ShowTheTopPopupAlone();
    co_await CloseAnimation();

    // A listener may fail or load another scene. Neither may leave an unseen popup over the game.
    const Ref self(*this);
    try {
        OnClose.Emit();
    } catch (...) {
        Log::Exception(std::current_exception(), "after a popup closed");
    }
    if (!self) co_return;
    OnClose.Clear();
    _isAnimating = false;
    PopupManager::Release(*this);
}

void PopupBase::SetBodyTakesPointer(bool takesPointer) const {
    if (const auto group = Frame().body->GetComponent<CanvasGroup>()) group->SetBlocksPointer(takesPointer);
}

Routine PopupBase::OpenAnimation() {
    const PopupFrame& frame = Frame();
    co_await Tweens::NewSequence(*this)
        .Append(Tweens::Fade(*frame.canvasGroup, 1, FadeInSeconds).From(0.0F))
        .Join(Tweens::AnchoredMoveY(*frame.body, 0, RiseSeconds).From(-RiseDistance).SetEase(Ease::OutBack))
        .SetUnscaled();
}

Routine PopupBase::CloseAnimation() {
    const PopupFrame& frame = Frame();
    co_await Tweens::NewSequence(*this)
        .Append(Tweens::Fade(*frame.canvasGroup, 0, CloseSeconds))
        .Join(Tweens::Scale(frame.body->GetTransform(), ClosedScale, CloseSeconds))
        .SetUnscaled();
}

} // namespace velmora
