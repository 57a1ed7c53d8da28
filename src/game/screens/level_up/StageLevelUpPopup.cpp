/*
 * Shows the new level with one row per reward, offers a claim or an ad bonus, and plays the reward
 * particles on closing. Init stores the results once, and the rows, the ad bonus and the closing
 * particles all read that one list. It must therefore stay filled until ShowParticles empties it.
 */
#include "game/screens/level_up/StageLevelUpPopup.h"

#include "engine/canvas/ShineEffect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Consts.h"
#include "game/foundation/ResourceService.h"
#include "game/progression/RewardSystem.h"
#include "game/screens/offers/Checkout.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/IconTextElement.h"

namespace velmora {

VELMORA_COMPONENT(StageLevelUpPopup);

namespace {

constexpr float RowInterval = 0.1F;
constexpr float RowPopDuration = 0.6F;

} // namespace

void StageLevelUpPopup::OnWake() {
    FullScreenPopup::OnWake();
    claimButton->OnClickButton.Connect(*this, &StageLevelUpPopup::OnClickClaimButton);
    adBonusButton->OnClickButton.Connect(*this, &StageLevelUpPopup::OnClickAdButton);
}

void StageLevelUpPopup::Init(int level, std::vector<RewardResult> rewardResults) {
    Checkout::ShowButtons(Buttons(), true);
    // The member is emptied before the old rows are destroyed, so a second Init does not add its
    // rows to those of the first.
    for (const auto& row : std::exchange(_rewardElements, {})) ResourceService::Destroy(row);
    _rewardResults = std::move(rewardResults);
    OnClose.Connect(*this, &StageLevelUpPopup::ShowParticles);

    levelText->SetText(std::to_string(level));
    shineEffect->Play();
    StartRoutine(CoRewardPresentRoutine());
}

Routine StageLevelUpPopup::CoRewardPresentRoutine() {
    // All rows are made before the first wait, each at scale 0. The loop below only scales them up
    // in turn: the third row starts about 0.1 + 3 * 0.1 = 0.4 seconds in.
    for (const RewardResult& result : _rewardResults) AddRewardRow(result);

    co_await WaitForSeconds(RowInterval);
    for (const auto& row : _rewardElements) {
        co_await WaitForSeconds(RowInterval);
        Tweens::Scale(row->GetTransform(), 1, RowPopDuration).SetEase(Ease::OutBack).SetUnscaled();
    }
}

void StageLevelUpPopup::AddRewardRow(const RewardResult& result) {
    const RewardSystem::RewardInfo info = RewardSystem::GetRewardInfo(result);
    const auto row = ResourceService::Instantiate<IconTextElement>(rewardElementPrefab, rewardElementParent);
    row->GetTransform().SetLocalScale(0);
    row->SetIcon(info.Icon);
    row->SetText(info.AmountText);
    _rewardElements.push_back(row);
}

void StageLevelUpPopup::OnClickClaimButton() {
    Checkout::Claim(*this, Buttons());
}

void StageLevelUpPopup::OnClickAdButton() {
    Checkout::WatchAd(
        *this, Consts::CommonBonusAdName, "stage_level_up", [this] { GrantAdBonus(); }, Buttons());
}

void StageLevelUpPopup::GrantAdBonus() {
    std::vector<Reward> rewards;
    // Each stored result is turned back into a reward of the same type, id and amount. The outcome
    // of this second grant goes into a list of its own, because ShowParticles plays the two lists
    // through different calls.
    for (const RewardResult& result : _rewardResults) rewards.emplace_back(result.ItemType, result.Id, result.Amount);
    _bonusResults = RewardSystem::Receive(rewards, {}, true);
}

void StageLevelUpPopup::ShowParticles() {
    using RewardSystem::ScreenMiddle;
    // Taking the lists out leaves both members empty, so another call would have nothing left to
    // play.
    RewardSystem::ShowParticles(std::exchange(_rewardResults, {}), ScreenMiddle);
    for (const RewardResult& result : std::exchange(_bonusResults, {}))
        RewardSystem::ShowParticles(result, ScreenMiddle, {});
}

} // namespace velmora
