#pragma once

#include "game/tables/Reward.h"
#include "game/widgets/PopupBase.h"

namespace velmora {

class CommonButton;

/// A popup whose rewards are received when it closes, doubled when the player has watched an ad for them. The back key
/// does not close it. Its buttons are gone from the moment that an ad earns the double.
class LoginRewardPopup : public PopupBase {
public:
    void OnPressedBackKey() override {}

protected:
    void OnWake() override;
    void OnEnable() override;

    /// Grants them to the current stage and flies them from the middle of the screen.
    static void Receive(std::span<const Reward> rewards, bool getDouble);

    bool GetsDouble() const { return _getDouble; }

    /// Whether a claim takes the buttons away before the popup closes.
    virtual bool HidesButtonsOnClaim() const { return false; }

private:
    void OnClickClaimButton();
    void OnClickAdButton();
    void ShowButtons(bool areShown) const;

    Ref<CommonButton> claimButton;
    Ref<CommonButton> adBonusButton;
    /// What analytics call this popup's ad.
    std::string adFrom;

    bool _getDouble = false;

    BOOST_DESCRIBE_CLASS(LoginRewardPopup, (PopupBase), (), (), (claimButton, adBonusButton, adFrom))
};

} // namespace velmora
