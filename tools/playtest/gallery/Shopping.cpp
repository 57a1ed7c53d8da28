/*
 * Puts the main save into chosen states through the game's own data classes and takes pictures of
 * the shop, the ability popup and the wardrobe. Steps run in a fixed order within a section,
 * because a later picture shows what the earlier steps have left in the save.
 */
#include "game/progression/RewardSystem.h"
#include "game/save/UserData.h"
#include "game/screens/ability/AbilityPopup.h"
#include "game/screens/shop/ShopPopup.h"
#include "game/screens/wardrobe/CostumeSkinPopup.h"
#include "playtest/gallery/Gallery.h"

namespace velmora {

VELMORA_GALLERY(Shop) {
    UserData::Main().UnlockStage(Consts::SecondStageId);
    auto& shop = PopupManager::Open<ShopPopup>();
    gallery.Shoot("ShopPopup");

    UserData::GetCurrencyProvider(CurrencyType::AdTicket).Earn(12);
    // The loop records watches until the profile reports none left, so the category pictures show
    // the product with its daily watches used up.
    auto& profile = UserData::GetFromMain<UserProfileData>();
    while (profile.HasDailyAdsWatchCount("ShopProduct_DailyGem")) profile.AddDailyAdsWatched("ShopProduct_DailyGem");
    // The shop was opened before the tickets and the watches changed.
    shop.RefreshContent();

    const auto shootCategory = [&](ShopCategory category) {
        shop.StartRoutine(shop.ScrollToCategory(category));
        gallery.Shoot(Format("ShopPopup_{0}", category));
    };
    shootCategory(ShopCategory::Cash);
    shootCategory(ShopCategory::Gem);
    shootCategory(ShopCategory::Daily);
    Gallery::Click("Odds");
    gallery.Shoot("ShopPopup_Odds");
}

VELMORA_GALLERY(Abilities) {
    gallery.ShootPopup<AbilityPopup>({}, "_FirstLevel");

    // Levels only go up here, so the pictures have to run from the first level through 8 to the
    // top.
    auto& growth = UserData::GetFromMain<UserGrowthData>();
    while (growth.AbilityLevel() < 8) growth.LevelUpAbility();
    gallery.ShootPopup<AbilityPopup>();

    while (!growth.IsAbilityMaxLevel()) growth.LevelUpAbility();
    gallery.ShootPopup<AbilityPopup>({}, "_TopLevel");
}

VELMORA_GALLERY(Wardrobe) {
    auto& growth = UserData::GetFromMain<UserGrowthData>();
    for (const char* id : {"Cat_Ginger", "Cat_Black", "Cat_Sakura"}) growth.AcquireSkin(id);
    for (const char* id : {"Costume_Yukata", "Costume_Happi", "Costume_Bathrobe", "Costume_Sailor"})
        growth.AcquireCostume(id);

    // Not one of the four costumes acquired above.
    RewardSystem::Receive({ItemType::Costume, "Costume_Ninja", 1});
    gallery.Shoot("GachaResultPopup", 3);
    Gallery::ClosePopups();

    growth.EquipCostume("Costume_Yukata");
    PopupManager::Open<CostumeSkinPopup>();
    Gallery::Click("Cat_Ginger");
    gallery.Shoot("CostumeSkinPopup");
    Gallery::Click("CostumeTab");
    gallery.Shoot("CostumeSkinPopup_Costumes");
}

} // namespace velmora
