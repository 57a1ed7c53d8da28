/*
 * Shows a bubble whose tail points at a place in the world. `Show` clears a tooltip and registers
 * it for the back key; the caller then adds title, texts and elements, and calls `Build` after
 * them, since it sizes and places the bubble and starts its appearance. `Close` plays the way out
 * and destroys it. Both animations rest on `_rootPosition`, where the rise ends and the closing
 * hop begins.
 */
#include "game/widgets/Tooltip.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/widgets/PopupManager.h"

namespace velmora {
namespace {

constexpr float Padding = 30;
/// Of the tail from the bubble, and of the bubble from the target.
constexpr float TailOffset = 9;

constexpr float RiseDistance = 15;
constexpr float RiseSeconds = 0.3F;
constexpr float FadeInSeconds = 0.1F;
constexpr float ShrinkSeconds = 0.18F;
constexpr Punch ClosingHop{.strength = {0, 10, 0}};
constexpr float HopSeconds = 0.2F;
constexpr float FadeOutStart = 0.05F;
constexpr float FadeOutSeconds = 0.2F;

RectTransform& PopupLayer() {
    return PopupManager::Instance()->Root();
}

} // namespace

VELMORA_COMPONENT(Tooltip);

Tooltip& Tooltip::Show(Vec3 targetWorldPosition) {
    Tooltip& tooltip = *ResourceService::Instantiate<Tooltip>(PathAttribute::GetPath<Tooltip>(), PopupLayer());
    BackKeyManager::Push(tooltip);
    tooltip.Init(targetWorldPosition);
    return tooltip;
}

void Tooltip::OnWake() {
    // Read before `Build` can change the width, so that a later `Build` can return to it.
    _defaultRootWidth = root->Width();
    backgroundPanel->OnClick.Connect(*this, [this] { Close(); });
}

void Tooltip::Init(Vec3 targetWorldPosition) {
    _target = PopupLayer().GetTransform().InverseTransformPoint(targetWorldPosition);
    // Lines and elements of an earlier use go first, or they would show again.
    for (; !_items.empty(); _items.pop_back()) ResourceService::Destroy(_items.back());
    _isClosing = false;
    titleText->Object().SetActive(false);
    titleIcon->Object().SetActive(false);
    contents->SetActive(false);
}

Tooltip& Tooltip::SetTitle(std::string title, Asset<Sprite> icon) {
    titleText->Object().SetActive(true);
    titleText->SetText(std::move(title));
    titleIcon->Object().SetActive(icon != nullptr);
    titleIcon->SetSprite(std::move(icon));
    return *this;
}

Tooltip& Tooltip::AddText(std::string languageCode, TranslationText::Formatter filter) {
    contents->SetActive(true);
    const auto line = ResourceService::Instantiate<TranslationText>(textPrefab, contents);
    line->SetText(std::move(languageCode), std::move(filter));
    _items.emplace_back(line->Object());
    return *this;
}

Tooltip& Tooltip::AddElement(const Asset<Template>& element) {
    _items.push_back(ResourceService::Instantiate(element, root));
    return *this;
}

Tooltip& Tooltip::Build(TooltipBuildType buildType) {
    // The width comes first, as the placing reads the bubble's size.
    root->SetWidth(buildType == TooltipBuildType::FitToTitle ? WidthFittedToTitle() : _defaultRootWidth);
    PlaceAtTarget();
    PlayAppearing();
    return *this;
}

float Tooltip::WidthFittedToTitle() const {
    const float titleWidth = RectTransform::Of(*titleText->Object().Parent()).PreferredWidth();
    // A title 400 wide gives 460, but no more than the layer's width.
    return std::min(titleWidth + 2 * Padding, PopupLayer().Width());
}

void Tooltip::PlaceAtTarget() {
    const Rect layer = PopupLayer().LocalRect();
    const Vec2 size = root->Size();
    // In a layer from -500 to 500, a bubble 300 wide with its target at 450 stays at 350, and the
    // tail moves 100 right to meet the target. A bubble wider than the layer lines up with its
    // left edge.
    const float x = std::max(std::min(_target.x, layer.max.x - size.x / 2), layer.min.x + size.x / 2);
    // A target at 700 with a bubble 200 high needs 909; under a layer top of 800 the bubble goes
    // below, at 591.
    const bool isBelow = _target.y + size.y + TailOffset > layer.max.y;

    _rootPosition = {x, isBelow ? _target.y - size.y / 2 - TailOffset : _target.y + size.y / 2 + 2 * TailOffset};
    root->SetAnchoredPosition(_rootPosition);
    tail->SetAnchoredPosition({_target.x - x, isBelow ? size.y - TailOffset : TailOffset});
    tail->GetTransform().SetLocalScale({1, isBelow ? -1 : 1, 1});
}

void Tooltip::PlayAppearing() {
    // The last closing shrank the root to 0.
    root->GetTransform().SetLocalScale(1);
    Tweens::NewSequence(*this)
        .Append(Tweens::Fade(*canvasGroup, 1, FadeInSeconds).From(0.0F))
        .Join(Tweens::AnchoredMoveY(*root, _rootPosition.y, RiseSeconds)
                  .From(_rootPosition.y - RiseDistance)
                  .SetEase(Ease::OutBack));
}

void Tooltip::Close(float delay) {
    if (!_isClosing) Tweens::DelayedCall(*this, delay, [this] { Close(); });
}

void Tooltip::Close() {
    // A second call must neither pop the back key again nor restart the animation.
    if (std::exchange(_isClosing, true)) return;
    BackKeyManager::Pop(*this);
    // Must precede the new sequence, which has the same owner.
    Tweens::Kill(*this);

    // The rise may have been cut short.
    root->SetAnchoredPosition(_rootPosition);
    // The fade ends last, at 0.25 seconds, and only then is the tooltip destroyed.
    Tweens::NewSequence(*this)
        .Append(Tweens::Scale(root->GetTransform(), 0, ShrinkSeconds).SetEase(Ease::InQuint))
        .Join(Tweens::PunchAnchoredPosition(*root, HopSeconds, ClosingHop).SetEase(Ease::OutQuint))
        .Insert(FadeOutStart, Tweens::Fade(*canvasGroup, 0, FadeOutSeconds))
        .OnComplete([this] { ResourceService::Destroy(*this); });
}

} // namespace velmora
