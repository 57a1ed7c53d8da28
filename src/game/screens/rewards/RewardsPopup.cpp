/*
 * Lays out reward cards one after another, waits for a tap, then releases them and folds up. Init
 * starts AppearRoutine, which moves the phase to Waiting after the last card; only there can a tap
 * start DisappearRoutine. The result list and the card list run in parallel, so the same index in
 * both means the same reward.
 */
#include "game/screens/rewards/RewardsPopup.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/ResourceService.h"
#include "game/screens/rewards/RewardUIElement.h"

namespace velmora {

VELMORA_COMPONENT(RewardsPopup);

namespace {

constexpr float FadeDuration = 0.15F;
constexpr float UnfoldDuration = 0.2F;

} // namespace

void RewardsPopup::OnWake() {
    FullScreenPopup::OnWake();
    backgroundButton->OnClick.Connect(*this, &RewardsPopup::OnClickBackground);
}

void RewardsPopup::OnDisable() {
    FullScreenPopup::OnDisable();
    // Taking the list out leaves it empty, so the same results are not melted here twice. Once
    // DisappearRoutine has taken them, nothing is left to melt.
    RewardResultExtension::Melt(std::exchange(_rewardResults, {}));
}

void RewardsPopup::Init(std::vector<RewardResult> rewardResults) {
    for (const auto& card : std::exchange(_rewardElements, {})) ResourceService::Destroy(card);
    _rewardResults = std::move(rewardResults);
    tapToContinueDescText->SetAlpha(0);
    scrollView->ScrollToStart();
    StartRoutine(AppearRoutine());
}

Routine RewardsPopup::AppearRoutine() {
    _phase = Phase::Appearing;
    Tweens::ScaleY(Frame().body->GetTransform(), 1, UnfoldDuration).From(0.0F).SetEase(Ease::OutCubic);

    // The loop reads the list across its waits. DisappearRoutine, which empties it, cannot start
    // before Waiting.
    for (const RewardResult& result : _rewardResults) {
        AddCard(result);
        co_await WaitForSeconds(elementShowInterval);
    }

    _phase = Phase::Waiting;
    Tweens::Fade(*tapToContinueDescText, 0.9F, 0.9F)
        .From(0.35F)
        .SetEase(Ease::InSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void RewardsPopup::AddCard(const RewardResult& result) {
    const auto card = ResourceService::Instantiate<RewardUIElement>(rewardElementPrefab, scrollView->Content());
    _rewardElements.push_back(card);
    card->Init(RewardSystem::GetRewardInfo(result));
    card->ShowAppearAnimation();
    if (scrollView->MaxOffset() > 0) scrollView->ScrollTo(scrollView->MaxOffset(), elementShowDuration);
}

bool RewardsPopup::IsAnyCardAppearing() const {
    // IsAnimating is true of cards on their way out too, so Releasing is ruled out; otherwise the
    // back key would complete their exit.
    return _phase != Phase::Releasing &&
           std::ranges::any_of(_rewardElements, [](const auto& card) { return card->IsAnimating(); });
}

void RewardsPopup::SkipAppearing() const {
    for (const auto& card : _rewardElements) card->SkipAppearAnimation();
}

// With the default interval of 0.1 s, the last card, whose entrance takes 0.2 s, is still growing
// when Waiting begins, so a tap in the next 0.1 s does nothing.
void RewardsPopup::OnClickBackground() {
    if (_phase == Phase::Appearing) {
        SkipAppearing();
        _phase = Phase::Hurried;
    } else if (_phase == Phase::Waiting && !IsAnyCardAppearing())
        StartRoutine(DisappearRoutine());
}

void RewardsPopup::OnPressedBackKey() {
    // Unlike a background tap, the back key can skip moving cards again and again, for it leaves
    // the phase alone while doing so.
    if (IsAnyCardAppearing())
        SkipAppearing();
    else
        OnClickBackground();
}

Routine RewardsPopup::DisappearRoutine() {
    // Set first, so that another tap cannot start a second release.
    _phase = Phase::Releasing;
    const std::vector<RewardResult> results = std::exchange(_rewardResults, {});
    for (std::size_t index = 0; index < results.size(); ++index) {
        RewardUIElement& card = *_rewardElements[index];
        card.ShowDisappearAnimation();
        RewardSystem::ShowParticles(std::span(&results[index], 1), RectTransform::Of(card).WorldPosition());
    }

    Tweens::Fade(*Frame().canvasGroup, 0, FadeDuration).SetEase(Ease::OutSine);
    // If the player closes early, the unfolding may still run and would fight the folding for the
    // same scale.
    Tweens::Kill(Frame().body->GetTransform());
    co_await Tweens::ScaleY(Frame().body->GetTransform(), 0, UnfoldDuration).From(1.0F).SetEase(Ease::OutCirc);
    CloseWhenOpened();
}

} // namespace velmora
