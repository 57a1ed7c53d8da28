// The lessons that light a button and have the player press it.

#include "game/foundation/GlobalEvents.h"
#include "game/save/UserData.h"
#include "game/screens/ability/AbilityPopup.h"
#include "game/screens/shop/ShopPopup.h"
#include "game/screens/shop/ShopProductElement.h"
#include "game/tutorial/TutorialFocus.h"
#include "game/tutorial/TutorialSequences.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/tutorial/TutorialTool.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/PopupManager.h"

namespace velmora {
namespace {

// Time given to each popup after it reports itself open, before the lesson touches what is in it.
constexpr float ShopOpeningSeconds = 0.2F;
constexpr float AbilityOpeningSeconds = 0.5F;

/// Skipped for a target without a button.
Routine Press(TutorialTool& tool, std::string_view tagName) {
    const Ref<TutorialTarget> target = SOTutorialTargetContainer::Instance().GetTarget(tagName);
    if (const auto button = target->GetComponent<CommonButton>()) co_await tool.Focus->WaitForClick(button);
}

// Returning early is no failure: the manager records the lesson as completed once the routine
// ends, even if the popup was closed or the daily category was empty.
Routine Shop(TutorialTool& tool) {
    co_await Press(tool, "ShopButton");
    // If the press was skipped for want of a button, this still waits until the player opens the
    // shop some other way.
    co_await WaitUntil(PopupManager::IsOpen<ShopPopup>);
    co_await WaitForSeconds(ShopOpeningSeconds);

    const auto shop = PopupManager::GetOpenPopup<ShopPopup>();
    // The player may close the popup during the wait above, so it is fetched only afterwards and
    // checked.
    if (!shop) co_return;
    co_await shop->ScrollToCategory(ShopCategory::Daily);

    const auto& products =
        shop->GetShopGridLayoutByCategory(ShopCategory::Daily)->ShopGridElementGroup->ElementBehaviors();
    if (products.empty()) co_return;
    // Once the free take is gone, the same press would make the player watch an ad.
    if (UserData::GetFromMain<UserProfileData>().HasDailyFreeRewardCount(products.back()->Object().Name()))
        co_await tool.Focus->WaitForClick(products.back()->GetButton());
}

// The message goes out as soon as the press returns, also when it was skipped.
Routine DailyMission(TutorialTool& tool) {
    co_await Press(tool, "DailyMissionButton");
    GlobalEventSystem::SendMessage(EventTutoDailyMissionComplete{});
}

Routine Ability(TutorialTool& tool) {
    co_await Press(tool, "AbilityButton");
    co_await WaitUntil(PopupManager::IsOpen<AbilityPopup>);
    co_await WaitForSeconds(AbilityOpeningSeconds);
    // Checked again because the popup can close during the wait, and the level-up button would
    // then have nothing to stand in.
    if (PopupManager::IsOpen<AbilityPopup>()) co_await Press(tool, "AbilityLevelUpButton");
}

} // namespace

const TutorialSequence TutoSequenceShop{"TutoSequenceShop", Shop};
const TutorialSequence TutoSequenceDailyMission{"TutoSequenceDailyMission", DailyMission};
const TutorialSequence TutoSequenceAbility{"TutoSequenceAbility", Ability};

} // namespace velmora
