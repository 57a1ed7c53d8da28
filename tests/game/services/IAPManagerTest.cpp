#include "game/services/IAPManager.h"

#include "game/save/UserData.h"
#include "game/tables/ShopTable.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class Purchases : public GameTest {
protected:
    static constexpr char Product[] = "Package_RemoveAds";

    Purchases() { BootWithoutHotel(); }

    void Buy(const std::string& button) {
        IAPManager::Instance()->RequestPurchase(Product, [this] { ++completions; });
        TapOn("SandboxStore/" + button);
        Step(3);
    }

    static UserProfileData& Profile() { return UserData::GetFromMain<UserProfileData>(); }

    int completions = 0;
};

TEST_F(Purchases, TheStoreSellsExactlyTheRealMoneyProducts) {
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
    RestartGame();
    EXPECT_TRUE(Profile().IsRemoveInterstitialAds());
    EXPECT_EQ(Profile().GetPurchased(Product), 1);
}

TEST_F(Purchases, APurchaseThatNeverReachedTheSaveIsDeliveredAtTheNextStart) {
    const fs::path obstacle = options.dataDirectory / "UserData.json.tmp";
    fs::create_directory(obstacle);
    Buy("Accept");
    RunFor(1.1);
    EXPECT_TRUE(IsTextShown("SaveFailed"));
    StartGame();
    TakeErrors();

    fs::remove(obstacle);
    BootGame();
    EXPECT_TRUE(Profile().IsRemoveInterstitialAds());
    RestartGame();
    EXPECT_EQ(Profile().GetPurchased(Product), 1);
}

} // namespace
} // namespace velmora
