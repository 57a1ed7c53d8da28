/*
 * Passes the rewards it holds to the base class's Receive when the popup closes, along with the
 * flag that an earned ad sets, so the claim button itself grants nothing and closing does.
 */
#pragma once

#include "game/screens/daily/LoginRewardPopup.h"

namespace velmora {

class LoginRewardList;
class TranslationText;

/// Hands over the rewards of a milestone of login days.
class DailyTotalRewardPopup final : public LoginRewardPopup {
public:
    static constexpr PathAttribute::Of<DailyTotalRewardPopup> Path{PopupFolder};

    void Init(int totalDays, std::vector<Reward> totalRewards);

private:
    void OnClosed() { Receive(_rewards, GetsDouble()); }

    Ref<TranslationText> title;
    Ref<LoginRewardList> rewardList;

    std::vector<Reward> _rewards;

    BOOST_DESCRIBE_CLASS(DailyTotalRewardPopup, (LoginRewardPopup), (), (), (title, rewardList))
};

} // namespace velmora
