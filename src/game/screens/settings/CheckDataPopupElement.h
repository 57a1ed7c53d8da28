/*
 * Declares a card that CheckDataPopup uses twice, once for the device's save and once for the
 * cloud's; the card itself does not know which one it shows.
 */
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CommonButton;
class Image;
class LerpSlider;
class Text;
struct UserDataSummary;

/// A card that sums up one save, with the button that chooses it.
class CheckDataPopupElement final : public Component {
public:
    void Init(const UserDataSummary& summary, std::function<void()> onClickButton);

private:
    Ref<Image> avatarImage;
    Ref<Image> stageImage;
    // Shows the exp as a fraction of its maximum.
    Ref<LerpSlider> levelSlider;
    Ref<Text> stageLevelText;
    Ref<Text> stageExpText;
    Ref<Text> abilityLevelText;
    Ref<Text> gemAmountText;
    // Holds a dash when the summary has no time stamp.
    Ref<Text> lastSavedTimeText;
    Ref<CommonButton> button;

    BOOST_DESCRIBE_CLASS(CheckDataPopupElement, (Component), (), (),
                         (avatarImage, stageImage, levelSlider, stageLevelText, stageExpText, abilityLevelText,
                          gemAmountText, lastSavedTimeText, button))
};

} // namespace velmora
