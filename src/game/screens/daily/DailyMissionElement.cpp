/*
 * Fills in the row of one daily mission and pays out its reward. Refresh looks up the mission's
 * table row and the player's quest data by id, then leaves the button, pulse and received look to
 * SetClaimable and SetReceived. Claim works on the id that Refresh stored, and uses the same two
 * methods to bring the row up to date without a full refresh.
 */
#include "game/screens/daily/DailyMissionElement.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Translation.h"
#include "game/progression/RedDot.h"
#include "game/progression/RewardSystem.h"
#include "game/save/InterfaceExtends.h"
#include "game/save/UserData.h"
#include "game/tables/DailyMissionTable.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

VELMORA_COMPONENT(DailyMissionElement);
VELMORA_COMPONENT(DailyMissionElementGroup);

namespace {

constexpr float PulseScale = 1.2F;
constexpr float PulseRiseSeconds = 0.3F;
constexpr float PulseHoldSeconds = 0.3F;
constexpr float PulseFallSeconds = 0.6F;

/// The key is the type followed by the target, and its text may name the target as "{0}".
std::string TitleOf(const DailyMissionRow& mission) {
    return Translation::GetFormat(FormatValue(mission.DailyMissionType) + mission.Target,
                                  Translation::GetText(mission.Target));
}

} // namespace

void DailyMissionElement::OnWake() {
    // Connected once here and not in Refresh, which can run many times on the same row and would
    // add a connection each time.
    button->OnClickButton.Connect(*this, &DailyMissionElement::Claim);
}

void DailyMissionElement::Refresh(const std::string& missionId) {
    // Kept for Claim, since the click itself carries no mission id.
    _missionId = missionId;
    const auto& quests = UserData::GetFromMain<UserQuestData>();
    const DailyMissionRow& mission = DailyMissionTable::Instance().GetDataById(missionId);
    const int progress = ValueOf(quests.DailyMissions(), missionId);

    missionIcon->SetSprite(
        InterfaceExtends::LoadIconSprite(Format("UIAtlas[icon_mission_{0}]", mission.DailyMissionType)));
    titleText->SetText(TitleOf(mission));
    rewardAmountText->SetText(std::to_string(mission.Reward));
    progressText->SetText(Format("{0} / {1}", progress, mission.Amount));
    // Both numbers are cast first, because an integer division would give 0 until the mission is
    // complete: 3 of 5 gives 0.6. The table's Amount has to be above zero.
    progressSlider->SetValue(static_cast<float>(progress) / static_cast<float>(mission.Amount));
    checkImage->SetActive(quests.IsMissionCompleted(missionId));
    // The tag narrows the condition to this mission, so the dot does not light up for another
    // row's reward.
    redDot->SetClassUnlockCondition(ConditionType::ReceivableDailyMissionReward, Tag{missionId});
    SetClaimable(quests.CanReceiveMissionReward(missionId));
    SetReceived(quests.IsReceivedDailyMissionReward(missionId));
}

void DailyMissionElement::SetClaimable(bool isClaimable) {
    button->SetEnabled(isClaimable);
    claimableGroup->SetActive(isClaimable);

    Transform& icon = rewardIcon->GetTransform();
    _rewardIconSequence.Kill();
    // A pulse that is killed midway leaves the icon at some scale between 1 and 1.2. Resetting it
    // gives an unclaimable row its normal size and lets a new pulse start from 1.
    icon.SetLocalScale(1);
    if (!isClaimable) return;
    // One loop takes 0.3 + 0.3 + 0.6 = 1.2 seconds and ends at scale 1, where the next begins, so
    // the icon does not jump.
    _rewardIconSequence = Tweens::NewSequence(icon)
                              .Append(Tweens::Scale(icon, PulseScale, PulseRiseSeconds))
                              .AppendInterval(PulseHoldSeconds)
                              .Append(Tweens::Scale(icon, 1, PulseFallSeconds))
                              .SetLoops(Tween::Forever);
}

void DailyMissionElement::SetReceived(bool isReceived) {
    receivedGroup->SetActive(isReceived);
    progressText->SetStrikethrough(isReceived);
    titleText->SetColor(isReceived ? textColorReceived : textColorNormal);
    progressText->SetColor(titleText->GetColor());
}

void DailyMissionElement::Claim() {
    auto& quests = UserData::GetFromMain<UserQuestData>();
    if (!quests.CanReceiveMissionReward(_missionId)) return;

    // Marked as received before the tokens are handed out, so that whatever reacts to the payout
    // already finds the mission claimed.
    quests.SetReceivedDailyMissionReward(_missionId);
    const int tokens = DailyMissionTable::Instance().GetDataById(_missionId).Reward;
    RewardSystem::ReceiveWithParticles({ItemType::Currency, FormatValue(CurrencyType::FishToken), tokens},
                                       RectTransform::Of(*button).WorldPosition());
    // Only these two looks depend on the claim. Progress, title and check mark stay as Refresh
    // drew them.
    SetClaimable(false);
    SetReceived(true);
}

} // namespace velmora
