/*
 * Rebuilds a row of icon-and-text elements from a list of rewards, one element for each, and keeps
 * them so that the next call can destroy them and ShowLabels can switch their labels.
 */
#include "game/screens/daily/LoginRewardList.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/CommonExtends.h"
#include "game/foundation/ResourceService.h"
#include "game/progression/RewardSystem.h"
#include "game/widgets/IconTextElement.h"

namespace velmora {

VELMORA_COMPONENT(LoginRewardList);

void LoginRewardList::SetRewards(std::span<const Reward> rewards, WithoutAmountText without) {
    // The exchange empties the member first, so it holds no destroyed elements once the new ones
    // are added.
    for (const auto& element : std::exchange(_rewardElements, {})) ResourceService::Destroy(element);
    for (const Reward& reward : rewards) {
        const RewardSystem::RewardInfo info = RewardSystem::GetRewardInfo(reward);
        const auto element = ResourceService::Instantiate<IconTextElement>(rewardElementPrefab, *this);
        element->SetIcon(info.Icon);
        // The info's own text wins; the bare amount steps in only when that text is empty and the
        // caller asked for it.
        const bool showsBareAmount = info.AmountText.empty() && without == WithoutAmountText::BareAmount;
        element->SetText(showsBareAmount ? CommonExtends::GetLetterFormattedNumber(reward.ItemAmount)
                                         : info.AmountText);
        _rewardElements.push_back(element);
    }
}

void LoginRewardList::ShowLabels(bool areShown) const {
    for (const auto& element : _rewardElements) element->Label().Object().SetActive(areShown);
}

} // namespace velmora
