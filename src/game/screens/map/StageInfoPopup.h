/*
 * Declares a card that works on one stage at a time. Init chooses the stage, and the refresh and
 * click methods then read it from the shared _stageData, so none of them may run earlier. The
 * widgets fall into pairs that swap with the state, such as the go button and the current stage
 * text.
 */
#pragma once

#include "engine/scene/Asset.h"
#include "game/widgets/PopupBase.h"

namespace velmora {

class CommonButton;
class CurrencyDisplayGroup;
class GradeStar;
class IdleEarningsCollectedElement;
class IdleEarningsUpgradeList;
class Image;
class RedDot;
class Text;
class TranslationText;
class UserStageData;
struct SOButtonTheme;

/// A hotel's card: its level and prestige, the way there, and its idle earnings with their upgrades.
class StageInfoPopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<StageInfoPopup> Path{PopupFolder};

    // Expects an id that has save data, since the stage data found is dereferenced at once.
    void Init(const std::string& stageId);

    /// The hotel shown; empty before `Init`.
    std::string StageId() const;

private:
    void OnWake() override;
    void OnDisable() override;

    void Refresh();
    void RefreshPrestige();
    // False at the maximum prestige count, even if the level data reports a prestige as available.
    bool CanPrestige() const;
    void OnClickPrestigeButton();
    void OnClickGoButton();

    Ref<GradeStar> gradeStar;
    Ref<TranslationText> stageName;
    Ref<Image> stageMinimalIcon;
    Ref<Text> levelText;
    Ref<IdleEarningsCollectedElement> idleEarningsCollected;
    Ref<IdleEarningsUpgradeList> idleEarningsUpgrades;
    Ref<CommonButton> prestigeButton;
    Ref<TranslationText> prestigeButtonText;
    Ref<SceneObject> prestigeButtonIcon;
    Asset<SOButtonTheme> prestigeButtonEnableTheme;
    Asset<SOButtonTheme> prestigeButtonDisableTheme;
    /// Holds the required level with its badge.
    Ref<SceneObject> prestigeReqLevelGroup;
    Ref<Text> prestigeReqLevelText;
    // Active exactly when prestigeReqLevelGroup is not, switched by whether the count has reached
    // the maximum.
    Ref<SceneObject> prestigeMaxReachedText;
    Ref<RedDot> prestigeRedDot;
    // Active only for the stage the player is in, where goButton is hidden.
    Ref<SceneObject> currentStageText;
    Ref<CommonButton> goButton;
    Ref<CurrencyDisplayGroup> currencyDisplayGroup;

    // Null until Init. StageId and OnDisable allow for that; the other methods do not.
    Ref<UserStageData> _stageData;

    BOOST_DESCRIBE_CLASS(StageInfoPopup, (PopupBase), (), (),
                         (gradeStar, stageName, stageMinimalIcon, levelText, idleEarningsCollected,
                          idleEarningsUpgrades, prestigeButton, prestigeButtonText, prestigeButtonIcon,
                          prestigeButtonEnableTheme, prestigeButtonDisableTheme, prestigeReqLevelGroup,
                          prestigeReqLevelText, prestigeMaxReachedText, prestigeRedDot, currentStageText, goButton,
                          currencyDisplayGroup))
};

} // namespace velmora
