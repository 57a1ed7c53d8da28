/*
 * Shoots the popups that follow a reward or a level-up, with rewards that are really paid into the
 * sample save.
 */
#include "game/hotel/rooms/GuestRoom.h"
#include "game/progression/RewardSystem.h"
#include "game/screens/level_up/RoomLevelUpPopup.h"
#include "game/screens/level_up/StageLevelUpPopup.h"
#include "game/screens/rewards/RewardsPopup.h"
#include "game/stage/Stage.h"
#include "playtest/gallery/Gallery.h"

namespace velmora {

VELMORA_GALLERY(Rewards) {
    // Receives the rewards each time it is called: cash and tokens are granted for two popups,
    // 3000 and 16 in all.
    const auto grant = [](const std::vector<Reward>& rewards) {
        return RewardResultExtension::Freeze(RewardSystem::Receive(rewards));
    };
    const Reward cash(ItemType::Currency, "Cash", 1500);
    const Reward tokens(ItemType::Currency, "FishToken", 8);

    gallery.ShootPopup<RewardsPopup>([&](RewardsPopup& popup) {
        popup.Init(grant({cash, tokens, {ItemType::Currency, "Gem", 50}, {ItemType::Etc, "RemoveInterstitialAds", 1}}));
    });

    // Opened by hand, since `ShootPopup` would close it before its claim button could be clicked
    // for the next picture.
    PopupManager::Open<StageLevelUpPopup>().Init(6, grant({cash, tokens}));
    gallery.Shoot("StageLevelUpPopup");
    Gallery::Click("Claim");
    gallery.Shoot("RewardParticles", 1);
    Gallery::RunFor(1);

    gallery.ShootPopup<RoomLevelUpPopup>([](RoomLevelUpPopup& popup) {
        popup.Init(3, *Stage::Instance()->TryGetStageDriven<GuestRoom>("GuestRoom_1"));
        // Adds to the usual wait, so the picture is taken 2.5 seconds after the setup.
        Gallery::RunFor(1);
    });
}

} // namespace velmora
