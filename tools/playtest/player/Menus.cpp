/*
 * Looks at what lies over the hotel and makes at most one gesture per call to deal with it. Answer
 * presses the back key for an overlay and hands the topmost popup to Use, which taps the button
 * that moves the game on or reports that nothing is left to do, whereupon Answer goes back.
 * OpenWhatIsDue works the other way and opens screens from the main canvas. Nothing is remembered
 * between calls: the save data and the scene are read afresh.
 */
#include "playtest/player/Menus.h"

#include "engine/scene/World.h"
#include "game/save/UserData.h"
#include "game/screens/ability/AbilityPopup.h"
#include "game/screens/daily/DailyMissionPopup.h"
#include "game/screens/daily/LoginRewardPopup.h"
#include "game/screens/level_up/RoomLevelUpPopup.h"
#include "game/screens/level_up/StageLevelUpPopup.h"
#include "game/screens/main/MainCanvas.h"
#include "game/screens/map/NewStagePopup.h"
#include "game/screens/map/PrestigePopup.h"
#include "game/screens/map/StageInfoPopup.h"
#include "game/screens/map/StageWorldMapPopup.h"
#include "game/screens/settings/CheckDataPopup.h"
#include "game/tables/AbilityUpgradeTable.h"
#include "game/widgets/MessagePopup.h"
#include "game/widgets/PopupManager.h"
#include "platform/desktop/overlays/Overlay.h"
#include "playtest/Goal.h"
#include "playtest/Hotel.h"
#include "playtest/player/Hand.h"

namespace velmora::Menus {
namespace {

/// The first shown object at a path such as "NormalA/Select": each name is anywhere below the one before.
SceneObject* FindShown(const SceneObject& parent, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (SceneObject& child : parent.Children()) {
        if (!child.IsActive()) continue;
        if (child.Name() == path) return &child;
        // The search goes depth first: for "NormalA/Select" a child called NormalA is searched for
        // "Select", any other child for the whole path. A branch without a match gives way to the
        // next sibling.
        if (SceneObject* found = FindShown(child, child.Name() == name ? path.substr(name.size() + 1) : path))
            return found;
    }
    return nullptr;
}

// False when the button is not shown or the hand cannot reach it, so that callers can try
// something else.
bool TapOn(Hand& hand, const Component& screen, std::string_view path) {
    SceneObject* button = FindShown(screen.Object(), path);
    return button && hand.Tap(*button);
}

bool IsOverlayOpen() {
    for (const SceneObject& top : World::Current().Root().Children())
        if (top.GetComponent<Overlay>()) return true;
    return false;
}

bool CanBuyAbility() {
    const int level = UserData::GetFromMain<UserGrowthData>().AbilityLevel();
    const AbilityUpgradeRow* next = AbilityUpgradeTable::Instance().TryGetDataByLevel(level + 1);
    // Without a row for the next level the pointer is null, which counts as nothing to buy.
    return next && UserData::GetCurrencyProvider(CurrencyType::FishToken).GetAmount() >= next->Price;
}

bool HasMissionRewardToClaim() {
    const auto& quests = UserData::GetFromMain<UserQuestData>();
    const auto& missions = quests.DailyMissions();
    // The test for an empty list is needed because all_of is true when there are no missions.
    const bool isAllDone = !missions.empty() && std::ranges::all_of(missions, [&](const auto& mission) {
        return quests.IsMissionCompleted(mission.first);
    });
    return quests.HasAnyReceivableDailyMissionReward() || (isAllDone && !quests.TotalDailyMissionRewardReceived());
}

/// The hotel to play next on the way to the end of the game. Empty when it is the one being played or not open yet.
std::string HotelToTravelTo() {
    const auto next = Goal::NextStage();
    if (!next || *next == UserData::Main().CurrentStageId() || !UserData::Main().IsStageUnlock(*next)) return {};
    return *next;
}

/// The hotel being played, once it is finished, when the way on is to build it again with a lasting bonus.
std::string HotelToPrestige() {
    const std::string current = UserData::Main().CurrentStageId();
    UserStageData& record = UserData::Main().GetStageDataById(current);
    const bool canPrestige = record.PrestigeCount() < Consts::MaxPrestigeCount &&
                             record.GetFromStage<UserStageLevelData>().PrestigeAvailable();
    return Goal::NextStage() == current && Hotel::IsFinished(current) && canPrestige ? current : std::string();
}

// At most one of the two is set: travelling needs a next stage other than the current one,
// building again needs the current one itself.
bool IsAnyTripDue() {
    return !HotelToTravelTo().empty() || !HotelToPrestige().empty();
}

bool UseWorldMap(Hand& hand, const PopupBase& map) {
    const std::string prestige = HotelToPrestige();
    return TapOn(hand, map, prestige.empty() ? HotelToTravelTo() : prestige);
}

// A card for any other hotel gives false, and Answer then goes back from it.
bool UseStageCard(Hand& hand, const StageInfoPopup& card) {
    if (card.StageId() == HotelToPrestige()) return TapOn(hand, card, "Prestige");
    return card.StageId() == HotelToTravelTo() && TapOn(hand, card, "Go");
}

/// Taps the first prize at the path whose "Ready" face is shown.
bool TapReadyPrize(Hand& hand, const SceneObject& parent, std::string_view path) {
    for (SceneObject& child : parent.Children()) {
        if (!child.IsActive()) continue;
        if (child.Name() == path) {
            const Ref<SceneObject> ready = child.Find("Ready");
            // A ready prize out of reach does not end the search; the next one is tried.
            if (ready && ready->IsActive() && hand.Tap(child)) return true;
        } else if (TapReadyPrize(hand, child, path)) {
            return true;
        }
    }
    return false;
}

bool UseMissions(Hand& hand, const PopupBase& missions) {
    return TapReadyPrize(hand, missions.Object(), "Claim");
}

// Matches the exact class only. The dynamic_cast that Use applies to LoginRewardPopup and
// MessagePopup accepts derived classes too.
template <class Popup>
bool Is(const PopupBase& popup) {
    return typeid(popup) == typeid(Popup);
}

/// A box that asks whether the choice of a save is meant.
bool ConfirmsASaveChoice(const PopupBase& box) {
    const auto popups = PopupManager::OpenPopups();
    // The size has to be checked first, since with a single popup the index would wrap round below
    // zero.
    return popups.size() >= 2 && &*popups.back() == &box && Is<CheckDataPopup>(*popups[popups.size() - 2]);
}

/// False when there is nothing left to do on it.
bool Use(Hand& hand, const PopupBase& popup) {
    if (Is<RoomLevelUpPopup>(popup)) return TapOn(hand, popup, "NormalA/Select");
    if (Is<StageLevelUpPopup>(popup)) return TapOn(hand, popup, "Claim");
    if (dynamic_cast<const LoginRewardPopup*>(&popup)) return TapOn(hand, popup, "Claim");
    if (Is<NewStagePopup>(popup)) return TapOn(hand, popup, "Go");
    // Once no upgrade can be paid for this is false, which makes Answer leave the popup.
    if (Is<AbilityPopup>(popup)) return CanBuyAbility() && TapOn(hand, popup, "AbilityLevelUpButton");
    if (Is<DailyMissionPopup>(popup)) return UseMissions(hand, popup);
    if (Is<StageWorldMapPopup>(popup)) return UseWorldMap(hand, popup);
    if (Is<StageInfoPopup>(popup)) return UseStageCard(hand, dynamic_cast<const StageInfoPopup&>(popup));
    if (Is<PrestigePopup>(popup)) return TapOn(hand, popup, "Confirm");
    // The device's save is the one that this player has been playing.
    if (Is<CheckDataPopup>(popup)) return TapOn(hand, popup, "Device/Button");
    // Must stand before the general case below, which tries Cancel first and would turn down the
    // save just chosen.
    if (dynamic_cast<const MessagePopup*>(&popup) && ConfirmsASaveChoice(popup)) return TapOn(hand, popup, "Ok");
    if (dynamic_cast<const MessagePopup*>(&popup)) return TapOn(hand, popup, "Cancel") || TapOn(hand, popup, "Ok");
    return false;
}

} // namespace

bool Answer(Hand& hand) {
    if (IsOverlayOpen()) {
        hand.Press(Key::Back);
        return true;
    }
    if (!PopupManager::IsAnyOpenPopup()) return false;

    const PopupBase& popup = *PopupManager::OpenPopups().back();
    // While the popup animates no gesture is made, but the result is still true, so the player
    // keeps off the hotel.
    if (!popup.IsAnimating() && !Use(hand, popup)) hand.Press(Key::Back);
    return true;
}

// Missions come first, then trips, then abilities; when a button cannot be reached the next is
// tried. The trip and ability checks are the ones that Use goes by, so those screens are not
// opened merely to be closed again.
bool OpenWhatIsDue(Hand& hand, bool takesTrips) {
    const MainCanvas& screen = *MainCanvas::Instance();
    if (HasMissionRewardToClaim() && TapOn(hand, screen, "DailyMissionButton")) return true;
    if (takesTrips && IsAnyTripDue() && TapOn(hand, screen, "StageButton")) return true;
    return CanBuyAbility() && TapOn(hand, screen, "AbilityButton");
}

} // namespace velmora::Menus
