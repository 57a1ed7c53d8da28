/*
 * Buys products through the sandbox store's window and restarts the game at awkward moments, to
 * check that a payment is granted once and not lost. Buy makes the request, taps a button and
 * steps on to the delivery. Two records carry a purchase over a restart: the store's file of
 * pending purchases and the transaction ids in the save. Tests make one of them fail by putting a
 * directory where its temporary file would go.
 */
#include "game/services/IAPManager.h"

#include "engine/core/Files.h"
#include "game/save/UserData.h"
#include "game/tables/ShopTable.h"
#include "support/game/GameTest.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class Purchases : public GameTest {
protected:
    static constexpr char Product[] = "Package_RemoveAds";

    Purchases() { BootWithoutHotel(); }

    /// `beforeDelivery` runs once the store has taken the payment.
    void Buy(const std::string& button, const std::string& product = Product,
             const std::function<void()>& beforeDelivery = {}) {
        // Counts completions instead of setting a flag, so a second callback for one purchase
        // would show.
        IAPManager::Instance()->RequestPurchase(product, [this] { ++completions; });
        TapOn("SandboxStore/" + button);
        if (beforeDelivery) beforeDelivery();
        Step(3);
    }

    static UserProfileData& Profile() { return UserData::GetFromMain<UserProfileData>(); }
    static std::int64_t Owned(CurrencyType type) { return UserData::GetCurrencyProvider(type).GetAmount(); }

    int completions = 0;
};

TEST_F(Purchases, TheStoreSellsExactlyTheRealMoneyProducts) {
    // Checks both directions: a real money product without a store price fails, and so does a
    // priced product that is sold for something else.
    for (const ShopRow& row : ShopTable::Instance())
        EXPECT_EQ(IAPManager::Instance()->GetMetadata(row.Id).has_value(), row.PriceType == PriceType::IAP)
            << row.Id << ": see content/services/store-prices.json";
}

TEST_F(Purchases, OnlyAConfirmedPurchaseIsGrantedAndOnlyOnce) {
    Buy("Decline");
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Profile().IsRemoveInterstitialAds());

    Buy("Accept");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(FindShown("RewardsPopup"));
    // From here on the profile is read from the save, so the count of 1 also shows that the
    // restart granted nothing more.
    RestartGame();
    EXPECT_TRUE(Profile().IsRemoveInterstitialAds());
    EXPECT_EQ(Profile().GetPurchased(Product), 1);
}

TEST_F(Purchases, APurchaseThatNeverReachedTheSaveIsDeliveredAtTheNextStart) {
    const fs::path obstacle = options.dataDirectory / "UserData.json.tmp";
    // A directory of this name cannot be opened as a file, so the save fails while the store goes
    // on working.
    fs::create_directory(obstacle);
    Buy("Accept");
    RunFor(1.1);
    EXPECT_TRUE(IsTextShown("SaveFailed"));
    StartGame();
    TakeErrors();

    // The way must be free before the boot, so that the purchase granted there can be saved.
    fs::remove(obstacle);
    BootGame();
    EXPECT_TRUE(Profile().IsRemoveInterstitialAds());
    RestartGame();
    EXPECT_EQ(Profile().GetPurchased(Product), 1);
}

TEST_F(Purchases, APurchaseThatTheStoreReportsAgainAfterItsGrantWasSavedIsNotGrantedAgain) {
    const std::int64_t gems = Owned(CurrencyType::Gem);
    const std::int64_t fish = Owned(CurrencyType::FishToken);
    // The store cannot be told, as when the game ends between the save and the store.
    const fs::path obstacle = options.dataDirectory / fmt::format("pending-purchases.json.{}.tmp", getpid());
    // The hook runs between payment and delivery: the store has noted the purchase by then, but
    // can no longer strike it out.
    Buy("Accept", "Package_Starter2", [&] { fs::create_directory(obstacle); });
    EXPECT_EQ(Owned(CurrencyType::Gem), gems + 200);
    TakeErrors();

    fs::remove(obstacle);
    // With the obstacle gone, this start settles the repeated report, and the second restart
    // checks that nothing is left to grant.
    RestartGame();
    RunFor(1);
    RestartGame();
    EXPECT_EQ(Profile().GetPurchased("Package_Starter2"), 1);
    EXPECT_EQ(Owned(CurrencyType::Gem), gems + 200);
    EXPECT_EQ(Owned(CurrencyType::FishToken), fish + 60);
    // Once the store has dropped the purchase its id is no longer needed, so the list does not
    // grow with each sale.
    EXPECT_TRUE(Profile().Entity().DeliveredTransactionIds.empty());
    EXPECT_EQ(Files::Read(options.dataDirectory / "pending-purchases.json"), "{}");
}

TEST_F(Purchases, APendingPurchaseOfAProductThatTheShopLacksStaysPendingWithAWarning) {
    // As a later version that sells one more product leaves it, should the game end before the store is told.
    const std::string pending = R"({"sandbox-7": "Package_Later"})";
    Files::Write(options.dataDirectory / "pending-purchases.json", pending);
    std::vector<std::string> warnings;
    const Log::Listener listener([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning && message.find("Package_Later") != std::string_view::npos)
            warnings.emplace_back(message);
    });
    for (int start = 1; start <= 2; ++start) {
        RestartGame();
        RunFor(1);
        // One warning for each start: 1 after the first, 2 after the second.
        EXPECT_EQ(warnings.size(), start);
    }
    EXPECT_EQ(nlohmann::json::parse(Files::Read(options.dataDirectory / "pending-purchases.json")),
              nlohmann::json::parse(pending));
}

} // namespace
} // namespace velmora
