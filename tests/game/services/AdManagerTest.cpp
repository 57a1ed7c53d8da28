/*
 * Asks for rewarded ads and checks what the callback reports: true after a full view or a ticket,
 * false after closing early or a failed load. The house ads of the desktop platform play the ads,
 * and HangingAds replaces them where a load must never answer. The last test counts frames to find
 * when the interstitial appears by itself.
 */
#include "game/services/AdManager.h"

#include "game/flow/Loading.h"
#include "game/save/UserData.h"
#include "game/tables/AdsTable.h"
#include "platform/Platform.h"
#include "platform/desktop/services/HouseAds.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Never loads the one unit.
struct HangingAds : HouseAds {
    explicit HangingAds(std::string unit) : hangingUnit(std::move(unit)) {}

    void Load(AdFormat format, const std::string& unit,
              Answer<std::shared_ptr<LoadedAd>, ServiceError> answer) override {
        // For the hanging unit the answer is dropped without being called, so the caller has to
        // give up by itself; other units load as usual.
        if (unit != hangingUnit) HouseAds::Load(format, unit, answer);
    }

    std::string hangingUnit;
};

class AdManagerTest : public GameTest {
protected:
    void Ask(const std::string& adName) {
        // Emptied per request, and answers are appended, so a callback that ran twice would leave
        // two entries.
        results.clear();
        AdManager::Instance()->ShowRewardedAd(adName, "test", [this](bool isEarned) { results.push_back(isEarned); });
    }

    static CurrencyProvider Tickets() { return UserData::GetCurrencyProvider(CurrencyType::AdTicket); }

    std::vector<bool> results;
};

TEST_F(AdManagerTest, ReportsOnceWhetherTheAdWasWatchedToItsEnd) {
    BootWithoutHotel();
    // The first placement comes back at the end, to show that it can be loaded again after use.
    for (const char* adName : {"Ads_Bonus", "Ads_DailyReward", "Ads_Bonus"}) {
        Ask(adName);
        RunFor(4.5);
        EXPECT_THAT(results, IsEmpty());
        RunFor(2);
        EXPECT_THAT(results, ElementsAre(true));

        Ask(adName);
        TapOn("RewardedAd/Close");
        RunFor(1);
        EXPECT_THAT(results, ElementsAre(false));
    }
}

TEST_F(AdManagerTest, ATicketPaysInPlaceOfTheAd) {
    BootWithoutHotel();
    Tickets().Earn(2);
    Ask("Ads_SpeedBoost");
    // No frame has run since the request, so the ticket is answered at once; of 2 tickets 1
    // remains.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(Tickets().GetAmount(), 1);
    EXPECT_FALSE(FindShown("RewardedAd"));
}

TEST_F(AdManagerTest, AnAdThatNeverLoadsEndsInAMessage) {
    StartGame();
    // Replaced after StartGame and before the boot, so the boot already runs with the unit that
    // never loads.
    Platform::Current().ads = std::make_unique<HangingAds>(AdsTable::Instance().GetDataById("Ads_Bonus").AndroidUnitId);
    BootWithoutHotel();
    Ask("Ads_Bonus");
    // Still waiting after 4.9 seconds and given up by 5.2, so the limit lies between the two.
    RunFor(4.9);
    EXPECT_TRUE(Loading::Instance()->IsShowing());
    RunFor(0.3);
    EXPECT_FALSE(Loading::Instance()->IsShowing());
    EXPECT_TRUE(IsTextShown("FailedToLoadAd"));
    EXPECT_THAT(results, ElementsAre(false));

    // Watching the fallback placement leaves it loaded, and then it stands in.
    Ask("Ads_Bonus2");
    RunFor(6);
    Ask("Ads_Bonus");
    EXPECT_TRUE(FindShown("RewardedAd"));
}

TEST_F(AdManagerTest, TheInterstitialComesOnlyToAnIdlePlayerWhoKnowsTheGame) {
    BootWithoutHotel();
    AdManager::Instance()->SetEnableAutoInterstitial(true);
    // Returns the frame at which the ad showed; 2400 means that none came.
    const auto framesUntilAd = [&] {
        int frames = 0;
        for (; frames < 2400 && !FindShown("HouseAd"); ++frames) Step();
        return frames;
    };
    EXPECT_EQ(framesUntilAd(), 2400);

    auto& tutorial = UserData::GetFromMain<UserTutorialData>();
    tutorial.TryStartTutorial("TutoSequenceUnlockSecondRoom");
    tutorial.CompleteTutorial("TutoSequenceUnlockSecondRoom");
    // If the key press did not begin the wait anew, these 1000 frames would count and the ad would
    // come after 1250 more instead of 2250.
    Step(1000);
    PressKey(Key::Left);
    EXPECT_EQ(framesUntilAd(), 2250) << "the key's release was the first idle frame";

    TapOn("HouseAd/Close");
    UserData::GetFromMain<UserProfileData>().SetIsRemoveInterstitialAds(true);
    // Runs past the 2250 frames that brought the first ad.
    EXPECT_EQ(framesUntilAd(), 2400);
}

} // namespace
} // namespace velmora
