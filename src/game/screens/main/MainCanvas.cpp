/*
 * Runs the screen over the hotel: buttons open popups or send the camera somewhere, and game
 * events show, hide or pause parts of the screen. OnEnable subscribes to those events and
 * OnDisable drops the component's subscriptions. OnStart fills the counters, binds the buttons and
 * decides which feature buttons are visible. A group that is still locked waits for its own event,
 * which starts RevealRoutine to bring in its buttons one after another.
 */
#include "game/screens/main/MainCanvas.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/GlobalEvents.h"
#include "game/hotel/facilities/RoomServiceItemRack.h"
#include "game/hotel/money/UnlockFoothold.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/hotel/units/VipUnit.h"
#include "game/progression/Features.h"
#include "game/progression/UnlockConditionSystem.h"
#include "game/save/UserData.h"
#include "game/screens/ability/AbilityPopup.h"
#include "game/screens/daily/DailyMissionPopup.h"
#include "game/screens/map/StageWorldMapPopup.h"
#include "game/screens/offers/AdOfferButton.h"
#include "game/screens/offers/IapOfferButton.h"
#include "game/screens/settings/SettingPopup.h"
#include "game/screens/shop/ShopPopup.h"
#include "game/screens/wardrobe/CostumeSkinPopup.h"
#include "game/services/RemoteConfigManager.h"
#include "game/stage/MainCamera.h"
#include "game/stage/Stage.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/CurrencyDisplayGroup.h"
#include "game/widgets/Joystick.h"
#include "game/widgets/PopupManager.h"
#include "game/widgets/Tooltip.h"

namespace velmora {

VELMORA_COMPONENT(MainCanvas);

namespace {

constexpr float RevealDuration = 0.2F;
constexpr float RevealInterval = 0.3F;
constexpr float FocusStayDuration = 2;
constexpr float PrestigeHintDuration = 1.5F;

// Each instantiation is a plain function without captures, which is what the function pointer in
// UnlockFeatureData can hold.
template <class Event>
void Announce() {
    Log::Info("{}", TypeName<Event>());
    GlobalEventSystem::SendMessage(Event{});
}

FocusInfo GlanceAt(Transform& target) {
    return {.Transform = target, .AutoLeave = true, .StayDuration = FocusStayDuration};
}

} // namespace

void MainCanvas::OnEnable() {
    // InitButtonsState sets this button's visibility too, according to whether the first features
    // are open.
    navigationButton->Object().SetActive(true);
    roomServiceButton->Object().SetActive(false);
    ShowVipNavigationButton(false);

    using Bus = GlobalEventSystem;
    Bus::Subscribe<EventShowRoomLevelUpPopup>(*this, [this] { currencyDisplayGroup->Object().SetActive(false); });
    Bus::Subscribe<EventHideRoomLevelUpPopup>(*this, [this] { currencyDisplayGroup->Object().SetActive(true); });
    Bus::Subscribe<EventRoomServiceRequested>(*this, &MainCanvas::OnRoomServiceRequested);
    Bus::Subscribe<EventRoomServiceFulfilled>(*this, &MainCanvas::OnRoomServiceEnded);
    Bus::Subscribe<EventRoomServiceCanceled>(*this, &MainCanvas::OnRoomServiceEnded);
    // The VIP offer does not open through OpenOffer, which pauses the other offers' timers, so its
    // timer is stopped and resumed by this pair of events.
    Bus::Subscribe<EventShowVipPopup>(*this, [this] { vipOffer->TimerPause(); });
    Bus::Subscribe<EventHideVipPopup>(*this, [this] { vipOffer->TimerResume(); });
    // Before the first features are open the shop button is still hidden, so the click must not
    // open the shop by another way.
    Bus::Subscribe<EventOnClickGemNotEnough>(*this, [] {
        if (Features::AreFirstFeaturesOpen()) PopupManager::Open<ShopPopup>();
    });
}

void MainCanvas::OnDisable() {
    GlobalEventSystem::UnsubscribeAll(*this);
}

void MainCanvas::OnStart() {
    currencyDisplayGroup->Show({CurrencyType::Cash, CurrencyType::Gem, CurrencyType::FishToken});
    BindButtons();
    InitButtonsState();
    StartRoutine(UnlockRemoveAdsOfferRoutine());
}

void MainCanvas::ShowElements(bool show) {
    if (!show) joystick->CancelDrag();
    for (const auto& element : elementsToHide) element->SetActive(show);
}

void MainCanvas::BindButtons() {
    OpenOnClick<SettingPopup>(*settingButton);
    OpenOnClick<DailyMissionPopup>(*dailyMissionButton);
    OpenOnClick<StageWorldMapPopup>(*stageButton);
    navigationButton->OnClickButton.Connect(*this, &MainCanvas::OnClickNavigationButton);
    vipNavigationButton->OnClickButton.Connect(*this, &MainCanvas::OnClickVipNavigationButton);
    OpenOnClick<ShopPopup>(*shopButton);
    OpenOnClick<AbilityPopup>(*abilityButton);
    OpenOnClick<CostumeSkinPopup>(*costumeButton);
}

template <class Popup>
void MainCanvas::OpenOnClick(CommonButton& button) {
    button.OnClickButton.Connect(*this, [] { PopupManager::Open<Popup>(); });
}

void MainCanvas::InitButtonsState() {
    // The order inside a group is the order of its reveal. Entries without a function, such as the
    // navigation and costume buttons, appear without telling the tutorial. The reviewer test is
    // applied to this first group; the other two calls pass only their own condition.
    InitWithSubscribe<EventUnlockFirstFeaturesFoothold>(RemoteConfigManager::Instance().IsReviewer() ||
                                                            Features::AreFirstFeaturesOpen(),
                                                        {{navigationButton},
                                                         {shopButton, Announce<EventTutoShopButton>},
                                                         {abilityButton, Announce<EventTutoDailyAbilityButton>},
                                                         {costumeButton}});
    InitWithSubscribe<EventUnlockSecondFeaturesFoothold>(Features::AreSecondFeaturesOpen(),
                                                         {{dailyMissionButton, Announce<EventTutoDailyMissionButton>}});
    InitWithSubscribe<EventStageUnlocked>(
        UnlockConditionSystem::IsUnlock(ConditionType::UnlockStage, Consts::SecondStageId), {{stageButton}});
    UnlockConditionSystem::UpdateUnlockCondition();
}

template <class Event>
void MainCanvas::InitWithSubscribe(bool isUnlock, FeatureGroup group) {
    // An unlocked group appears at once, without the reveal animation; a locked one is hidden
    // until its event arrives.
    for (const UnlockFeatureData& feature : group) feature.UnlockButton->Object().SetActive(isUnlock);
    if (isUnlock) {
        // A game that was left in the middle of the reveal would never give the lessons of the later buttons. The
        // tutorial ignores this for a lesson that is done. A reviewer sees the buttons from the start, and no lessons.
        if (RemoteConfigManager::Instance().IsReviewer()) return;
        for (const UnlockFeatureData& feature : group)
            if (feature.SendMessageAfterUnlock) feature.SendMessageAfterUnlock();
        return;
    }

    // The handler outlives this call, so it owns the group. It unsubscribes itself after the first
    // event, which keeps the reveal from running twice.
    GlobalEventSystem::Subscribe<Event>(*this, [this, group = std::move(group)] {
        // RevealRoutine takes the group by value, so the running routine has its own copy and does
        // not depend on this handler, which the next line removes.
        StartRoutine(RevealRoutine(group));
        GlobalEventSystem::Unsubscribe<Event>(*this);
    });
}

// Buttons follow each other by 0.3 seconds and each takes 0.2 to grow, so one is at full size
// before the next begins. In a group of four, the last starts about 0.9 seconds after the first.
Routine MainCanvas::RevealRoutine(FeatureGroup group) {
    for (const auto& [button, sendMessage] : group) {
        button->Object().SetActive(true);
        // A tween still running on this transform would compete with the new one for its scale.
        Tweens::Kill(button->GetTransform());
        Tweens::Scale(button->GetTransform(), 1, RevealDuration).From(0.0F).SetEase(Ease::OutBack);
        // Sent as the button starts to grow, not when the whole group is out. The interval below
        // therefore also spaces the tutorial messages.
        if (sendMessage) sendMessage();
        co_await WaitForSeconds(RevealInterval);
    }
    UnlockConditionSystem::UpdateUnlockCondition();
}

// A foothold that can be unlocked comes first. Only when there is none does the click point to the
// stage button with the prestige hint, and if prestige is not available either, nothing happens.
void MainCanvas::OnClickNavigationButton() {
    if (const auto foothold = Stage::Instance()->GetFirstOrDefaultUnlockableFoothold()) {
        MainCamera::Instance()->FocusOnTarget(GlanceAt(foothold->GetTransform()));
    } else if (UserData::GetFromStage<UserStageLevelData>().PrestigeAvailable()) {
        Tooltip::Show(RectTransform::Of(*stageButton).WorldPosition())
            .SetTitle("PrestigeAvailableTooltipText")
            .Build(TooltipBuildType::FitToTitle)
            .Close(PrestigeHintDuration);
    }
}

void MainCanvas::ShowVipNavigationButton(bool show) {
    vipNavigationButton->Object().SetActive(show);
}

// The invited VIP is preferred. Otherwise the first active VIP unit of the stage is taken, and
// without one the camera stays where it is.
void MainCanvas::OnClickVipNavigationButton() {
    const Stage& stage = *Stage::Instance();
    Ref<VipUnit> vip = stage.InvitedVipUnit();
    if (!vip) {
        const auto units = stage.GetAllStageDrivenList<VipUnit>();
        const auto found = std::ranges::find_if(units, &VipUnit::IsActiveAndEnabled);
        if (found != units.end()) vip = *found;
    }
    if (vip) MainCamera::Instance()->FocusOnTarget(GlanceAt(vip->GetTransform()));
}

void MainCanvas::OnRoomServiceRequested(const EventRoomServiceRequested& request) {
    roomServiceButton->Object().SetActive(true);
    // Without this, the handler of an earlier request would stay connected, and a click would send
    // the camera to the old room as well.
    roomServiceButton->OnClickButton.Disconnect(*this);
    // The request is captured by value because the click comes long after the event has been
    // delivered. The camera gets two targets, the room first and then the item rack.
    roomServiceButton->OnClickButton.Connect(*this, [request] {
        MainCamera::Instance()->FocusOnTargets(
            {GlanceAt(request.GuestRoom->FocusTransform()), GlanceAt(request.RoomServiceItemRack->GetTransform())});
    });
}

// Serves both the fulfilled and the canceled event. The click handler stays connected to the
// hidden button until the next request replaces it.
void MainCanvas::OnRoomServiceEnded() {
    roomServiceButton->Object().SetActive(false);
}

} // namespace velmora
