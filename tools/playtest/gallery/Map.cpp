/*
 * Shoots the popups around the world map and the hotels on it. The save changes as the section
 * goes on: the second hotel is unlocked first and finished only before the last card, so the order
 * of the shots matters.
 */
#include "game/save/UserData.h"
#include "game/screens/idle/IdleRewardsPopup.h"
#include "game/screens/map/NewStagePopup.h"
#include "game/screens/map/PrestigePopup.h"
#include "game/screens/map/StageInfoPopup.h"
#include "game/screens/map/StageWorldMapPopup.h"
#include "game/tables/IdleEarningsUpgradeTable.h"
#include "playtest/gallery/Gallery.h"

namespace velmora {

VELMORA_GALLERY(Map) {
    const std::string first = Consts::DefaultStageId;
    const std::string second = Consts::SecondStageId;
    UserData::Main().UnlockStage(second);
    // Moves the game's clock on by an hour in one go; stepping there would take 3600 * 60 = 216000
    // frames.
    ServerTime::Sync(ServerTime::Now() + TimeSpan::FromSeconds(3600));

    gallery.ShootPopup<NewStagePopup>([&](NewStagePopup& popup) { popup.Init(second); });
    gallery.ShootPopup<IdleRewardsPopup>([&](IdleRewardsPopup& popup) { popup.Init(first); });
    gallery.ShootPopup<StageWorldMapPopup>();

    // The map is opened anew for each card because `ShootPopup` ends by closing all open popups,
    // the map beneath included.
    const auto shootCard = [&](const std::string& stageId, const std::string& suffix) {
        PopupManager::Open<StageWorldMapPopup>();
        gallery.ShootPopup<StageInfoPopup>([&](StageInfoPopup& popup) { popup.Init(stageId); }, suffix);
    };
    shootCard(first, "");
    gallery.ShootPopup<PrestigePopup>([&](PrestigePopup& popup) { popup.Init(first); });

    UserStageData& finished = UserData::Main().GetStageDataById(second);
    for (const auto* upgrade : IdleEarningsUpgradeTable::Instance().GetDatasByStageId(second))
        finished.SetUpgradedIdleEarningsAddition(upgrade->UpgradeName);
    for (int count = 0; count < Consts::MaxPrestigeCount; ++count)
        finished.GetFromStage<UserStageLevelData>().SetPrestigeLevelUp();
    // The files are named after the popup's class, so the suffix keeps this card from replacing
    // the first.
    shootCard(second, "-finished");
}

} // namespace velmora
