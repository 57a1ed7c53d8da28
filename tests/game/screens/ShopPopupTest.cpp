/*
 * Buys from the shop in each way it sells: for gems, for tickets, for a watched ad, for free and
 * through the sandbox store. Tests open the popup, scroll to a product, tap it and compare the
 * purse with the shop and reward tables, so expected amounts follow the tables. Many balances are
 * compared with absolute values, which relies on a new player's purse being empty of that
 * currency. Most purchases end by checking that no currency is still held back for flying icons.
 */
#include "game/screens/shop/ShopPopup.h"

#include "game/foundation/CommonExtends.h"
#include "game/foundation/GlobalEventSystem.h"
#include "game/foundation/GlobalEvents.h"
#include "game/foundation/ServerTime.h"
#include "game/screens/ShoppingTest.h"
#include "game/screens/shop/ShopProductElement.h"
#include "game/tables/AbilityUpgradeTable.h"
#include "game/tables/RewardTable.h"
#include "game/tables/ShopTable.h"
#include "game/tutorial/TutorialManager.h"

namespace velmora {
namespace {

using enum CurrencyType;

class Shop : public ShoppingTest {
protected:
    static const ShopRow& Row(std::string_view id) { return ShopTable::Instance().GetDataById(id); }
    // Goes from the product to its reward row, whose amount is what one purchase pays.
    static std::int64_t AmountOf(std::string_view id) {
        return RewardTable::Instance().GetDataById(Row(id).RewardId).ItemAmount;
    }

    // Taps twice on purpose, so every purchase made this way also checks that a quick second tap
    // does not buy again. Scrolling comes first, as a product outside the visible part of the list
    // cannot be tapped.
    void Buy(std::string_view id) {
        ScrollTo(id);
        DoubleTapOn(id);
    }

    // Accepts the store's dialog and then taps the rewards away, for at most 20 rounds of 2.5
    // seconds. It returns with the shop uncovered, so purchases can follow one another. The id may
    // also be a path to a part of the product, such as its price button.
    void BuyInStore(std::string_view id) {
        ScrollTo(id);
        TapOn(id);
        TapOn("SandboxStore/Accept");
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(FindShown("RewardsPopup")); }));
        for (int taps = 0; taps < 20 && FindShown("RewardsPopup"); ++taps) {
            RunFor(2.5);
            Tap({20, 100});
        }
        ASSERT_FALSE(FindShown("RewardsPopup"));
    }
};

TEST_F(Shop, GemsBuyOnceOnADoubleTapAndNothingWhenShort) {
    constexpr char Id[] = "ShopProduct_FishToken1";
    Give(Gem, Row(Id).Price - 1);
    Open<ShopPopup>();
    Buy(Id);
    EXPECT_EQ(Owned(FishToken), 0);

    // The failed try left its gems, so the purse now holds exactly two prices: at a price of 50,
    // 49 + 51 = 100. One purchase leaves 50, while a second one by the double tap would leave 0.
    Give(Gem, Row(Id).Price + 1);
    Buy(Id);
    EXPECT_EQ(Owned(Gem), Row(Id).Price);
    EXPECT_EQ(Owned(FishToken), AmountOf(Id));

    // The icons are still in flight.
    PressKey(Key::Back);
    ExpectNothingHeldBack();
}

TEST_F(Shop, EveryCashProductPaysWhatItShows) {
    Give(Gem, 10'000);
    Open<ShopPopup>();
    for (const ShopRow& row : ShopTable::Instance()) {
        if (row.ShopCategory != ShopCategory::Cash) continue;
        // Read before buying, as the promise to be kept. It is shortened text, so the gain is put
        // through the same formatting before the two are compared.
        const std::string shown = TextAt(row.Id + "/Amount");
        const std::int64_t before = Owned(Cash);
        Buy(row.Id);
        EXPECT_GT(Owned(Cash), before);
        EXPECT_EQ(CommonExtends::GetLetterFormattedNumber(Owned(Cash) - before), shown);
    }
    ExpectNothingHeldBack();
}

TEST_F(Shop, TheLastDailyProductIsAFreeTakeThatPaysForTheSecondAbilityLevel) {
    // The ticket is there to be left alone: a second tap that went on to buy at the new price of 1
    // would spend it.
    Give(AdTicket, 1);
    ShopPopup& shop = Open<ShopPopup>();
    // The scrolling is a routine that needs frames to play, hence the run before the cells are
    // used.
    shop.StartRoutine(shop.ScrollToCategory(ShopCategory::Daily));
    RunFor(0.6);
    const auto& cells = shop.GetShopGridLayoutByCategory(ShopCategory::Daily)->ShopGridElementGroup->ElementBehaviors();
    const std::string id = cells.back()->Object().Name();
    EXPECT_TRUE(FindShown(id + "/Dot"));
    EXPECT_EQ(TextAt(id + "/Price/Text"), "Free");

    DoubleTapOn(id);
    EXPECT_EQ(Owned(FishToken), AmountOf(id));
    EXPECT_GE(Owned(FishToken), AbilityUpgradeTable::Instance().GetDataByLevel(2).Price);
    EXPECT_EQ(Owned(AdTicket), 1);
    EXPECT_FALSE(FindShown(id + "/Dot"));
    EXPECT_EQ(TextAt(id + "/Price/Text"), "1");
    ExpectNothingHeldBack();
}

TEST_F(Shop, TicketsPayUpToTheDailyLimitWhichEndsAtMidnight) {
    constexpr char Id[] = "ShopProduct_DailyGem";
    const int limit = Row(Id).DailyAdCount;
    Give(AdTicket, limit + 1);
    Open<ShopPopup>();
    // Tries once more than the limit allows. With a limit of 3 there are 4 tickets, the gems go 1,
    // 2, 3, 3 times the amount, and the refused fourth try keeps its ticket.
    for (int takes = 1; takes <= limit + 1; ++takes) {
        Buy(Id);
        EXPECT_EQ(Owned(Gem), std::min(takes, limit) * AmountOf(Id));
    }
    EXPECT_EQ(Owned(AdTicket), 1);
    EXPECT_TRUE(FindShown("ShopProduct_DailyGem/SoldOut"));
    ExpectNothingHeldBack();

    // The shop stays open while the day changes, so it has to lift the mark by itself.
    ServerTime::Sync(ServerTime::Now().AddDays(1));
    RunFor(2);
    EXPECT_FALSE(FindShown("ShopProduct_DailyGem/SoldOut"));
}

TEST_F(Shop, AnAdGrantsOnlyWhenWatchedToItsEnd) {
    constexpr char Id[] = "ShopProduct_DailyGem";
    Open<ShopPopup>();
    // No tickets were given, so the purchase has to go through an ad.
    Buy(Id);
    TapOn("RewardedAd/Close");
    RunFor(2);
    EXPECT_EQ(Owned(Gem), 0);

    Buy(Id);
    RunFor(20);
    // The ad may have closed by itself after its end, so the button is tapped only if it is still
    // there.
    if (FindShown("RewardedAd")) TapOn("RewardedAd/Close");
    ExpectNothingHeldBack();
    EXPECT_FALSE(FindShown("RewardedAd"));
    EXPECT_EQ(Owned(Gem), AmountOf(Id));
}

TEST_F(Shop, AStorePurchaseGrantsOnceAndACancelledOneCanBeTriedAgain) {
    constexpr char Id[] = "ShopProduct_Gem2";
    Open<ShopPopup>();
    ScrollTo(Id);
    // The spot is kept because the store's dialog may cover the product after the first tap. Both
    // taps must lead to a single dialog, as one Decline has to clear it.
    const Vec2 pixel = PixelOf(*FindShown(Id));
    Tap(pixel);
    Tap(pixel);
    TapOn("SandboxStore/Decline");
    RunFor(1);
    EXPECT_FALSE(FindShown("SandboxStore"));
    EXPECT_EQ(Owned(Gem), 0);

    BuyInStore(Id);
    ExpectNothingHeldBack();
    EXPECT_TRUE(FindShown(Id));
    // The restart checks that the purchase was saved and is not granted a second time at the next
    // start.
    RestartGame();
    RunFor(2);
    EXPECT_EQ(Owned(Gem), AmountOf(Id));
}

TEST_F(Shop, PackagesComeInTurnAndLeaveOnceBought) {
    Open<ShopPopup>();
    EXPECT_FALSE(FindShown("Package_Starter2"));
    EXPECT_FALSE(FindShown("CostumePack_Christmas"));

    const auto buyPackage = [&](const std::string& id) {
        BuyInStore(id + "/Price");
        EXPECT_FALSE(FindShown("ShopPopup/" + id));
    };
    // The order matters: the second starter package was not on offer until the first was bought.
    for (const char* id : {"Package_Starter1", "Package_Starter2", "Package_Premium", "Package_RemoveAds"})
        buyPackage(id);
    EXPECT_FALSE(FindShown("ShopPopup/Package"));
    EXPECT_TRUE(Growth().HasSkin("Cat_Tuxedo"));
    EXPECT_TRUE(UserData::GetFromMain<UserProfileData>().IsRemoveInterstitialAds());

    // The shop is not reopened, so the costume pack has to appear in the open popup once the
    // second stage is unlocked.
    UserData::Main().UnlockStage(Consts::SecondStageId);
    Give(Gem, 1);
    buyPackage("CostumePack_Christmas");
    EXPECT_TRUE(Growth().HasWholeCollectionOfCostume("Costume_Elf"));
    ExpectNothingHeldBack();
}

TEST_F(Shop, TheGachaTellsItsOddsAndSellsUntilNothingIsLeft) {
    // Copies the line before Back closes the tooltip, and leaves the shop open for the purchase
    // that follows.
    const auto odds = [&] {
        ScrollTo("ShopProduct_GachaSkin");
        TapOn("ShopProduct_GachaSkin/Odds");
        RunFor(0.5);
        std::string line = TextAt("Tooltip/TooltipText");
        PressKey(Key::Back);
        RunFor(0.5);
        return line;
    };
    const int price = Row("ShopProduct_GachaSkin").Price;
    Give(Gem, 4 * price);
    for (const char* id : {"Cat_Ginger", "Cat_Tabby", "Cat_Siamese", "Cat_Black"}) Growth().AcquireSkin(id);
    Open<ShopPopup>();

    // With four skins owned, three are left: the chance for each is 1/3, then 1/2, then 1. Three
    // purchases use three of the four prices given, and the last try must leave the fourth
    // untouched.
    for (const char* chance : {"33.33", "50.00", "100.00"}) {
        EXPECT_EQ(odds(), Translation::GetFormat("GachaProbabilityForEveryItem", chance));
        Buy("ShopProduct_GachaSkin");
        RunFor(2.5);
        TapOn("GachaResultPopup");
        RunFor(0.5);
    }
    EXPECT_EQ(odds(), Translation::GetText("GachaEverythingOwned"));
    Buy("ShopProduct_GachaSkin");
    EXPECT_EQ(Owned(Gem), price);
}

TEST_F(Shop, TheMainScreenAndAShortageOfGemsLeadHereOnceTheFeaturesAreOpen) {
    // With the features still locked, the message must not open the shop.
    GlobalEventSystem::SendMessage(EventOnClickGemNotEnough{});
    EXPECT_FALSE(FindShown("ShopPopup"));

    UserData::Main()
        .CurrentStage()
        .GetUnlockFootholdDataById(Consts::FirstFeaturesUnlockFootholdId)
        .PayToFoothold(1'000'000);
    // The payment went straight into the player's data, so the game starts again to build its main
    // screen from it.
    RestartGame();
    // Their lessons would light the buttons one at a time.
    TutorialManager::Instance()->ForceCompleteAllTutorials();
    for (const auto& [button, popup] : {std::pair{"ShopButton", "ShopPopup"},
                                        {"AbilityButton", "AbilityPopup"},
                                        {"CostumeButton", "CostumeSkinPopup"}}) {
        TapOn(button);
        TapOn(std::string(popup) + "/Close");
    }
    // Lets the last popup finish closing before the message asks for the shop.
    RunFor(0.5);
    GlobalEventSystem::SendMessage(EventOnClickGemNotEnough{});
    EXPECT_TRUE(FindShown("ShopPopup"));
}

TEST_F(Shop, TextsFit) {
    Give(AdTicket, 1234);
    ExpectTextsFitInEveryLanguage("ShopPopup", [&] { Open<ShopPopup>(); });
}

} // namespace
} // namespace velmora
