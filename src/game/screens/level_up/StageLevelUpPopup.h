#pragma once

#include "engine/scene/Asset.h"
#include "game/save/RewardResult.h"
#include "game/widgets/FullScreenPopup.h"

namespace velmora {

class IconTextElement;
class ShineEffect;
class Template;
class Text;

/// Celebrates the hotel's new level and hands over its rewards; an ad grants them again, doubled.
class StageLevelUpPopup final : public FullScreenPopup {
public:
    static constexpr PathAttribute::Of<StageLevelUpPopup> Path{PopupFolder};

    /// The results are granted and frozen already. They fly to their counters however the popup is closed.
    void Init(int level, std::vector<RewardResult> rewardResults);

private:
    void OnWake() override;

    Routine CoRewardPresentRoutine();
    void AddRewardRow(const RewardResult& result);
    void OnClickClaimButton();
    std::vector<Ref<CommonButton>> Buttons() const { return {claimButton, adBonusButton}; }
    void OnClickAdButton();
    void GrantAdBonus();
    void ShowParticles();

    Ref<Text> levelText;
    Ref<SceneObject> rewardElementParent;
    Asset<Template> rewardElementPrefab;
    Ref<CommonButton> claimButton;
    Ref<CommonButton> adBonusButton;
    Ref<ShineEffect> shineEffect;

    std::vector<Ref<IconTextElement>> _rewardElements;
    std::vector<RewardResult> _rewardResults;
    /// What the ad gave, which is not frozen.
    std::vector<RewardResult> _bonusResults;

    BOOST_DESCRIBE_CLASS(StageLevelUpPopup, (FullScreenPopup), (), (),
                         (levelText, rewardElementParent, rewardElementPrefab, claimButton, adBonusButton, shineEffect))
};

} // namespace velmora
