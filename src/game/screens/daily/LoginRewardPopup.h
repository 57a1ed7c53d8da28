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
    /// Whether a claim takes the buttons away before the popup closes.
    enum class ButtonsOnClaim { Stay, Go };

    explicit LoginRewardPopup(ButtonsOnClaim onClaim = ButtonsOnClaim::Stay) : _buttonsOnClaim(onClaim) {}

    void OnWake() override;
    void OnEnable() override;

    /// Grants them to the current stage and flies them from the middle of the screen.
    static void Receive(std::span<const Reward> rewards, bool getDouble);

    bool GetsDouble() const { return _getDouble; }

private:
    void OnClickClaimButton();
    void OnClickAdButton();
    std::vector<Ref<CommonButton>> Buttons() const { return {claimButton, adBonusButton}; }

    Ref<CommonButton> claimButton;
    Ref<CommonButton> adBonusButton;
    /// What analytics call this popup's ad.
    std::string adFrom;

    ButtonsOnClaim _buttonsOnClaim;
    bool _getDouble = false;

    BOOST_DESCRIBE_CLASS(LoginRewardPopup, (PopupBase), (), (), (claimButton, adBonusButton, adFrom))
};

} // namespace velmora
