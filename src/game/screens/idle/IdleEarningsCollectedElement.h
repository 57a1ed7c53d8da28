#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/foundation/Timer.h"

namespace velmora {

class CommonButton;
class GemPriceText;
class Image;
class LerpSlider;
class Text;
class UserStageData;
struct Sprite;

/// The cash that a hotel has stored while the player was away, and the two ways to collect it: for gems or for an ad.
class IdleEarningsCollectedElement final : public Component {
public:
    /// The small cash icon of a hotel, and the text of an hourly amount, as this panel and the upgrades show them.
    static Asset<Sprite> MoneyOutlineIcon(std::string_view stageId);
    static std::string PerHourText(std::int64_t amount);

    void Init(std::string_view stageId, std::function<void()> onReceiveSuccess = {});
    void UpdateIdleEarnings();

private:
    static constexpr float UpdateIntervalSec = 10;

    void OnWake() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool HasAnythingToCollect() const;
    void OnClickIdleRewardPayGemButton();
    void OnClickIdleRewardWatchAdButton();
    void SetReceiveButtonsEnabled(bool areEnabled) const;
    void ClaimIdleEarnings();

    Ref<GemPriceText> idleRewardGemPriceText;
    Ref<CommonButton> idleRewardPayGemButton;
    Ref<CommonButton> idleRewardWatchAdButton;
    Ref<LerpSlider> idleRewardSlider;
    std::vector<Ref<Image>> moneyDecoImages;
    Ref<Text> savedIdleEarningsText;
    Ref<Text> idleEarningsPerHour;
    Ref<Image> idleEarningsPerHourIcon;

    Timer _idleEarningsUpdateTimer{UpdateIntervalSec};
    Ref<UserStageData> _stageData;
    std::function<void()> _onReceiveSuccess;

    BOOST_DESCRIBE_CLASS(IdleEarningsCollectedElement, (Component), (), (),
                         (idleRewardGemPriceText, idleRewardPayGemButton, idleRewardWatchAdButton, idleRewardSlider,
                          moneyDecoImages, savedIdleEarningsText, idleEarningsPerHour, idleEarningsPerHourIcon))
};

} // namespace velmora
