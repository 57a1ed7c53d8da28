/*
 * Declares a calendar card that only displays what it is told: the popup compares the days and
 * sets each layer.
 */
#pragma once

#include "game/screens/daily/LoginRewardList.h"

namespace velmora {

class TranslationText;

/// One day's card in the login calendar.
class DailyRewardElement final : public Component {
public:
    void SetDay(int day);
    void SetRewards(std::span<const Reward> rewards) {
        rewardList->SetRewards(rewards, LoginRewardList::WithoutAmountText::BareAmount);
    }
    // This layer and the receivable one are switched independently, so the caller has to keep them
    // from showing together.
    void SetActiveReceivedLayer(bool isActive) { received->SetActive(isActive); }
    void SetActiveReceivableLayer(bool isActive) { receivable->SetActive(isActive); }
    void SetActiveRewardValues(bool isActive) { rewardList->ShowLabels(isActive); }

private:
    Ref<TranslationText> dayText;
    Ref<SceneObject> received;
    Ref<SceneObject> receivable;
    Ref<LoginRewardList> rewardList;

    BOOST_DESCRIBE_CLASS(DailyRewardElement, (Component), (), (), (dayText, received, receivable, rewardList))
};

} // namespace velmora
