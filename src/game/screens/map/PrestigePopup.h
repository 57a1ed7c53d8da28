#pragma once

#include "game/tables/Reward.h"
#include "game/widgets/PopupBase.h"

namespace velmora {

class CommonButton;
class GradeStar;
class Image;
class Text;
class UserStageData;

/// Asks whether a hotel should start again with one more star, and shows what that brings.
class PrestigePopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<PrestigePopup> Path{PopupFolder};

    void Init(const std::string& stageId);

private:
    void OnWake() override;

    void ShowReward(CurrencyType type, Text& label) const;
    void OnClickPrestigeButton();

    std::vector<Ref<Image>> minimalIcons;
    /// Before and after.
    std::vector<Ref<GradeStar>> gradeStars;
    Ref<CommonButton> cancelButton;
    Ref<CommonButton> prestigeButton;
    Ref<Image> cashIcon;
    Ref<Text> cashText;
    Ref<Text> fishText;

    Ref<UserStageData> _stageData;
    std::vector<Reward> _rewards;

    BOOST_DESCRIBE_CLASS(PrestigePopup, (PopupBase), (), (),
                         (minimalIcons, gradeStars, cancelButton, prestigeButton, cashIcon, cashText, fishText))
};

} // namespace velmora
