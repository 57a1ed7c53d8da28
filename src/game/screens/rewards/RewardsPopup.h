#pragma once

#include "engine/scene/Asset.h"
#include "engine/tween/Tween.h"
#include "game/save/RewardResult.h"
#include "game/widgets/FullScreenPopup.h"

namespace velmora {

class Button;
class RewardUIElement;
class ScrollView;
class Template;
class Text;

/// Presents a batch of rewards card by card, and on a tap sends them flying to their counters.
class RewardsPopup final : public FullScreenPopup {
public:
    static constexpr PathAttribute::Of<RewardsPopup> Path{PopupFolder};

    /// The results are granted and frozen already. However the popup ends, they melt.
    void Init(std::vector<RewardResult> rewardResults);

    void OnPressedBackKey() override;

private:
    /// `Hurried` is `Appearing` after the tap that skipped the cards shown so far: taps wait for the last card.
    enum class Phase { Appearing, Hurried, Waiting, Releasing };

    void OnWake() override;
    void OnDisable() override;

    Routine AppearRoutine();
    void AddCard(const RewardResult& result);
    bool IsAnyCardAppearing() const;
    void SkipAppearing() const;
    void OnClickBackground();
    Routine DisappearRoutine();

    Ref<Button> backgroundButton;
    Asset<Template> rewardElementPrefab;
    Ref<ScrollView> scrollView;
    Ref<Text> tapToContinueDescText;
    float elementShowInterval = 0.1F;
    /// The seconds of the scroll that follows a new card.
    float elementShowDuration = 0.4F;

    std::vector<RewardResult> _rewardResults;
    std::vector<Ref<RewardUIElement>> _rewardElements;
    Phase _phase = Phase::Appearing;

    BOOST_DESCRIBE_CLASS(RewardsPopup, (FullScreenPopup), (), (),
                         (backgroundButton, rewardElementPrefab, scrollView, tapToContinueDescText, elementShowInterval,
                          elementShowDuration))
};

} // namespace velmora
