#include "playtest/player/Menus.h"

#include "engine/scene/World.h"
#include "game/save/UserData.h"
#include "game/screens/ability/AbilityPopup.h"
#include "game/screens/daily/DailyMissionPopup.h"
#include "game/screens/daily/LoginRewardPopup.h"
#include "game/screens/level_up/RoomLevelUpPopup.h"
#include "game/screens/level_up/StageLevelUpPopup.h"
#include "game/screens/main/MainCanvas.h"
#include "game/screens/map/PrestigePopup.h"
#include "game/screens/map/StageInfoPopup.h"
#include "game/screens/map/StageWorldMapPopup.h"
#include "game/tables/AbilityUpgradeTable.h"
#include "game/tables/StageInfoTable.h"
#include "game/widgets/MessagePopup.h"
#include "game/widgets/PopupManager.h"
#include "platform/desktop/overlays/Overlay.h"
#include "playtest/player/Hand.h"

namespace velmora::Menus {
namespace {

/// The first shown object at a path such as "NormalA/Select": each name is anywhere below the one before.
SceneObject* FindShown(const SceneObject& parent, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (SceneObject& child : parent.Children()) {
        if (!child.IsActive()) continue;
        if (child.Name() == path) return &child;
        if (SceneObject* found = FindShown(child, child.Name() == name ? path.substr(name.size() + 1) : path))
            return found;
    }
    return nullptr;
}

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
    return next && UserData::GetCurrencyProvider(CurrencyType::FishToken).GetAmount() >= next->Price;
}

bool HasMissionRewardToClaim() {
    const auto& quests = UserData::GetFromMain<UserQuestData>();
    const auto& missions = quests.DailyMissions();
    const bool isAllDone = !missions.empty() && std::ranges::all_of(missions, [&](const auto& mission) {
        return quests.IsMissionCompleted(mission.first);
    });
    return quests.HasAnyReceivableDailyMissionReward() || (isAllDone && !quests.TotalDailyMissionRewardReceived());
}

/// The newest hotel that is open: the one to play.
std::string NewestStage() {
    std::string newest;
    for (const StageInfoRow& stage : StageInfoTable::Instance())
        if (UserData::Main().IsStageUnlock(stage.Id)) newest = stage.Id;
    return newest;
}

/// Empty when the player is in the newest hotel already.
std::string HotelToTravelTo() {
    const std::string newest = NewestStage();
    return newest == UserData::Main().CurrentStageId() ? std::string() : newest;
}

/// An earlier hotel, left finished, that starts again with a lasting bonus and a gift. Empty when there is none.
std::string HotelToPrestige() {
    if (!HotelToTravelTo().empty()) return {};
    for (const StageInfoRow& stage : StageInfoTable::Instance()) {
        if (stage.Id == UserData::Main().CurrentStageId() || !UserData::Main().IsStageUnlock(stage.Id)) continue;
        UserStageData& record = UserData::Main().GetStageDataById(stage.Id);
        if (record.PrestigeCount() < Consts::MaxPrestigeCount &&
            record.GetFromStage<UserStageLevelData>().PrestigeAvailable())
            return stage.Id;
    }
    return {};
}

bool IsAnyTripDue() {
    return !HotelToTravelTo().empty() || !HotelToPrestige().empty();
}

bool UseWorldMap(Hand& hand, const PopupBase& map) {
    const std::string prestige = HotelToPrestige();
    return TapOn(hand, map, prestige.empty() ? HotelToTravelTo() : prestige);
}

bool UseStageCard(Hand& hand, const StageInfoPopup& card) {
    if (card.StageId() == HotelToPrestige()) return TapOn(hand, card, "Prestige");
    return card.StageId() == HotelToTravelTo() && TapOn(hand, card, "Go");
}

bool UseMissions(Hand& hand, const PopupBase& missions) {
    return TapOn(hand, missions, "Missions/Ready") || TapOn(hand, missions, "Total/Ready");
}

template <class Popup>
bool Is(const PopupBase& popup) {
    return typeid(popup) == typeid(Popup);
}

/// False when there is nothing left to do on it.
bool Use(Hand& hand, const PopupBase& popup) {
    if (Is<RoomLevelUpPopup>(popup)) return TapOn(hand, popup, "NormalA/Select");
    if (Is<StageLevelUpPopup>(popup)) return TapOn(hand, popup, "Claim");
    if (dynamic_cast<const LoginRewardPopup*>(&popup)) return TapOn(hand, popup, "Claim");
    if (Is<AbilityPopup>(popup)) return CanBuyAbility() && TapOn(hand, popup, "AbilityLevelUpButton");
    if (Is<DailyMissionPopup>(popup)) return UseMissions(hand, popup);
    if (Is<StageWorldMapPopup>(popup)) return UseWorldMap(hand, popup);
    if (Is<StageInfoPopup>(popup)) return UseStageCard(hand, dynamic_cast<const StageInfoPopup&>(popup));
    if (Is<PrestigePopup>(popup)) return TapOn(hand, popup, "Confirm");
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
    if (!popup.IsAnimating() && !Use(hand, popup)) hand.Press(Key::Back);
    return true;
}

bool OpenWhatIsDue(Hand& hand) {
    const MainCanvas& screen = *MainCanvas::Instance();
    if (HasMissionRewardToClaim() && TapOn(hand, screen, "DailyMissionButton")) return true;
    if (IsAnyTripDue() && TapOn(hand, screen, "StageButton")) return true;
    return CanBuyAbility() && TapOn(hand, screen, "AbilityButton");
}

} // namespace velmora::Menus
