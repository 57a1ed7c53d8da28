#include "playtest/player/Menus.h"

#include "engine/scene/World.h"
#include "game/save/UserData.h"
#include "game/screens/ability/AbilityPopup.h"
#include "game/screens/daily/LoginRewardPopup.h"
#include "game/screens/level_up/RoomLevelUpPopup.h"
#include "game/screens/level_up/StageLevelUpPopup.h"
#include "game/screens/main/MainCanvas.h"
#include "game/screens/map/NewStagePopup.h"
#include "game/tables/AbilityUpgradeTable.h"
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

template <class Popup>
bool Is(const PopupBase& popup) {
    return typeid(popup) == typeid(Popup);
}

/// False when there is nothing left to do on it.
bool Use(Hand& hand, const PopupBase& popup) {
    if (Is<RoomLevelUpPopup>(popup)) return TapOn(hand, popup, "NormalA/Select");
    if (Is<StageLevelUpPopup>(popup)) return TapOn(hand, popup, "Claim");
    if (dynamic_cast<const LoginRewardPopup*>(&popup)) return TapOn(hand, popup, "Claim");
    if (Is<NewStagePopup>(popup)) return TapOn(hand, popup, "Go");
    if (Is<AbilityPopup>(popup)) return CanBuyAbility() && TapOn(hand, popup, "AbilityLevelUpButton");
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
    return CanBuyAbility() && TapOn(hand, screen, "AbilityButton");
}

} // namespace velmora::Menus
