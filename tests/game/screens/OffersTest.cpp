/*
 * Plays the offers that the hotel makes by itself or that a test brings up through the main
 * canvas: cash, speed, the VIP guest, the removal of ads, and the popups that offer an ad. A
 * typical test shows an offer, taps it, answers its popup with gems, an ad, a ticket or a
 * purchase, and checks what was paid and what was gained. The hotel keeps running meanwhile, so
 * cash is checked within bounds, while gems and tickets are checked exactly. The constructor
 * dismisses whatever the start has opened, so that a popup seen later belongs to the test.
 */
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "game/foundation/Translation.h"
#include "game/hotel/money/UnlockFoothold.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/progression/RewardSystem.h"
#include "game/screens/ScreenTest.h"
#include "game/screens/daily/DailyRewardPopup.h"
#include "game/screens/daily/DailyTotalRewardPopup.h"
#include "game/screens/main/MainCanvas.h"
#include "game/screens/offers/AdOfferButton.h"
#include "game/screens/offers/AdOfferPopup.h"
#include "game/screens/offers/DynamicOfferPopup.h"
#include "game/screens/offers/VipInvitePopup.h"
#include "game/screens/rewards/RewardUIElement.h"
#include "game/screens/rewards/RewardsPopup.h"
#include "game/stage/Stage.h"
#include "game/tables/AdsTable.h"
#include "game/tables/StageLevelTable.h"
#include "game/widgets/IconTextElement.h"
#include "game/widgets/Joystick.h"

namespace velmora {
namespace {

using enum CurrencyType;
using testing::UnorderedElementsAre;

/// Up to the VIP room, before the daily features: nothing but the offers comes by itself.
class Offers : public ScreenTest {
protected:
    Offers() {
        StartAfterPad("Foothold_23");
        BootToHotel();
        DismissPopups();
    }

    /// The interval, with room for the level-ups that pause it.
    static constexpr double LongestVipWait = 400;

    static int GemPrice() { return AdsTable::Instance().GetDataById(Consts::CommonBonusAdName).Price; }
    static std::int64_t Cash() { return Owned(CurrencyType::Cash); }

    void WaitForTheVip() {
        // Plays on in slices of one second, so the offer may already have been up for most of a
        // second when it is seen. At the limit the loop gives up and the ASSERT below reports it,
        // leaving only this helper and not the calling test.
        for (double waited = 0; !FindShown("VipOffer") && waited < LongestVipWait; waited += 1) PlayOn(1);
        ASSERT_TRUE(FindShown("VipOffer"));
        EXPECT_TRUE(FindShown("VipNavigationButton"));
    }
};

TEST_F(Offers, TheCashOfferPaysOnceForGemsOrAWatchedAdAndNothingForACancelledOne) {
    // Exactly one price, so that the zero checked later shows that the gems were charged.
    SetOwned(Gem, GemPrice());
    const std::int64_t amount = 1'000;
    MainCanvas::Instance()->ShowCashOffer(amount);

    TapOn("CashOffer");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<AdOfferPopup>(); }));
    // Read once the popup is open, to leave as little time as possible for guests' bills to mix
    // with the gain.
    std::int64_t cash = Cash();
    TapOn("AdOfferPopup/AdButton");
    TapOn("RewardedAd/Close");
    RunFor(1);
    EXPECT_EQ(Cash(), cash);
    // After a cancelled ad the popup must stay, since the gem button is tapped on it next.
    EXPECT_TRUE(IsOpen<AdOfferPopup>());

    // Guests pay on, so the gain is told apart from their bills by its size.
    DoubleTapOn("AdOfferPopup/GemButton");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen<AdOfferPopup>(); }));
    EXPECT_EQ(Owned(Gem), 0);
    EXPECT_FALSE(FindShown("CashOffer"));
    ExpectSettled();
    EXPECT_GE(Cash() - cash, amount);
    // With an amount of 1,000, a gain of 1,150 is one payment and some bills, while a second
    // payment would make at least 2,000. The check holds as long as the bills stay below one
    // amount.
    EXPECT_LT(Cash() - cash, 2 * amount);

    MainCanvas::Instance()->ShowCashOffer(amount);
    TapOn("CashOffer");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<AdOfferPopup>(); }));
    // A new starting point for the second offer; the old one already lies one payment back.
    cash = Cash();
    DoubleTapOn("AdOfferPopup/AdButton");
    // The ad is left to play to its end this time, hence the longer limit.
    ASSERT_TRUE(RunUntil([&] { return !IsOpen<AdOfferPopup>(); }, 40));
    ExpectSettled();
    EXPECT_GE(Cash() - cash, amount);
    EXPECT_LT(Cash() - cash, 2 * amount);
}

TEST_F(Offers, AFingerOnAnOfferAsItsTimeRunsOutStillOpensIt) {
    MainCanvas::Instance()->ShowMoveSpeedOffer();
    // Stops a tenth of a second before the offer ends. The finger then goes down in time and is
    // held for half a second, so it is lifted after the offer's time is over.
    RunFor(Consts::MoveAdOfferDurationSec - 0.1);
    const Vec2 pixel = PixelOf(*FindShown("MoveSpeedOffer"));
    Input::Post({InputEvent::Type::PointerDown, pixel});
    RunFor(0.5);
    Input::Post({InputEvent::Type::PointerUp, pixel});
    EXPECT_TRUE(RunUntil([&] { return IsOpen<AdOfferPopup>(); }, 1));
}

TEST_F(Offers, AFingerPutDownWhileTheAdEndsSteersOnceTheAdAndItsPopupHaveGone) {
    MainCanvas::Instance()->ShowCashOffer(1'000);
    TapOn("CashOffer");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<AdOfferPopup>(); }));
    TapOn("AdOfferPopup/AdButton");
    ASSERT_TRUE(FindShown("RewardedAd"));

    // The finger goes down while the ad still covers the game and stays down until the moves
    // below, so the joystick has to take up a press that began before it could be used.
    const Vec2 finger = Vec2(World::Current().ScreenSize()) * Vec2(0.5F, 0.77F);
    Input::Post({InputEvent::Type::PointerDown, finger});
    ASSERT_TRUE(RunUntil([&] { return !FindShown("RewardedAd") && !IsOpen<AdOfferPopup>(); }, 10));
    RunFor(0.5);
    // One move to a frame, from 20 to 100 pixels away from where the finger went down, so that it
    // arrives as a drag and not as one jump.
    for (int step = 1; step <= 5; ++step) {
        Input::Post({InputEvent::Type::PointerMove, finger + Vec2(0, -20 * step)});
        Step();
    }
    EXPECT_TRUE(Joystick::Instance()->IsDragging());
    // Lifts the finger where the last move left it, at 5 times 20 pixels.
    Input::Post({InputEvent::Type::PointerUp, finger + Vec2(0, -100)});
    Step();
}

TEST_F(Offers, TheCashOfferTakesAnAdTicketInPlaceOfAnAd) {
    // A single ticket, so the second tap of the double tap has none left to spend.
    SetOwned(AdTicket, 1);
    const std::int64_t amount = 1'000;
    MainCanvas::Instance()->ShowCashOffer(amount);
    TapOn("CashOffer");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<AdOfferPopup>(); }));
    const std::int64_t cash = Cash();
    DoubleTapOn("AdOfferPopup/AdButton");
    // The usual limit is enough here, because with a ticket no ad has to play.
    ASSERT_TRUE(RunUntil([&] { return !IsOpen<AdOfferPopup>(); }));
    EXPECT_FALSE(FindShown("RewardedAd"));
    EXPECT_EQ(Owned(AdTicket), 0);
    ExpectSettled();
    EXPECT_GE(Cash() - cash, amount);
    EXPECT_LT(Cash() - cash, 2 * amount);
}

TEST_F(Offers, TheNoAdsOfferIsBoughtOnceInTheStoreAndADeclinedPurchaseCanBeTriedAgain) {
    constexpr char Product[] = "Package_RemoveAds";
    const auto bought = [&] { return UserData::GetFromMain<UserProfileData>().GetPurchased(Product); };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(FindShown("RemoveAdsOffer")); }));
    TapOn("RemoveAdsOffer");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<DynamicOfferPopup>(); }));

    DoubleTapOn("DynamicOfferPopup/Buy");
    // One answer must be enough for the double tap: had the second tap opened another store
    // dialog, it could still be showing a second later.
    TapOn("SandboxStore/Decline");
    RunFor(1);
    EXPECT_FALSE(FindShown("SandboxStore"));
    EXPECT_EQ(bought(), 0);
    // The offer has to survive the refusal, because the second attempt starts from the same popup.
    ASSERT_TRUE(IsOpen<DynamicOfferPopup>());

    DoubleTapOn("DynamicOfferPopup/Buy");
    TapOn("SandboxStore/Accept");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<RewardsPopup>(); }));
    // Taps through the rewards until their popup has gone. The pauses let the cards appear and the
    // popup close, and MaxAnswers keeps a popup that never closes from hanging the test.
    for (int taps = 0; taps < MaxAnswers && IsOpen<RewardsPopup>(); ++taps) {
        RunFor(2.5);
        Tap({20, 100});
        RunFor(0.5);
    }
    EXPECT_FALSE(PopupManager::IsAnyOpenPopup());
    EXPECT_EQ(bought(), 1);
    EXPECT_FALSE(FindShown("RemoveAdsOffer"));
    ExpectSettled();
}

TEST_F(Offers, TheHotelOffersCashByThePriceOfItsDearestPad) {
    // Waits for at most twice the interval; past that the ASSERT below fails instead of the loop
    // running on.
    const double since = Time::Now();
    while (!FindShown("CashOffer") && Time::Now() - since < 2 * Consts::CashOfferIntervalSec) PlayOn(1);
    ASSERT_TRUE(FindShown("CashOffer"));

    std::int64_t dearest = 0;
    for (const auto& pad : Stage::Instance()->GetUnlockableFootholds()) dearest = std::max(dearest, pad->Price());
    // Without a priced pad the expected offer would just be the minimum of 300 and the test would
    // say nothing about pads.
    ASSERT_GT(dearest, 0);
    // The share of the price is cut to a whole number before it is compared with the minimum:
    // 120.9 becomes 120 and is raised to 300, while 450.7 becomes 450 and stays.
    const auto offer = std::max<std::int64_t>(300, static_cast<std::int64_t>(Consts::CashOfferValue * dearest));
    EXPECT_EQ(FindShown("CashOffer/Amount")->GetComponent<Text>()->String(),
              CommonExtends::GetLetterFormattedNumber(offer));
}

TEST_F(Offers, AVipWhoIsInvitedChecksInAndOneWhoIsIgnoredLeaves) {
    WaitForTheVip();
    // The clock starts when the test first sees the offer, which WaitForTheVip looks for once a
    // second; the tolerance of one second below allows for that.
    const double offeredSince = Time::Now();
    while (FindShown("VipOffer") && Time::Now() - offeredSince < LongestVipWait) PlayOn(LevelUpCheckInterval);
    EXPECT_NEAR(Time::Now() - offeredSince, Consts::VipOfferDurationSec, 1);
    EXPECT_FALSE(FindShown("VipOffer"));
    // The button that points to the VIP may outlast the offer, so it is given up to a minute of
    // its own to disappear.
    for (double waited = 0; FindShown("VipNavigationButton") && waited < 60; waited += 1) PlayOn(1);
    EXPECT_FALSE(FindShown("VipNavigationButton"));

    // The second VIP is a new one, who has to come after the first was ignored and left.
    WaitForTheVip();
    SetOwned(Gem, GemPrice());
    TapOn("VipOffer");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<VipInvitePopup>(); }));
    // The wait stands still while the invitation is open.
    RunFor(Consts::VipOfferDurationSec + 1);
    // More than the whole life of an offer has passed, so the popup is open only if the time was
    // held.
    ASSERT_TRUE(IsOpen<VipInvitePopup>());

    DoubleTapOn("VipInvitePopup/GemButton");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen<VipInvitePopup>(); }));
    EXPECT_EQ(Owned(Gem), 0);
    EXPECT_FALSE(FindShown("VipOffer"));
    // This is the difference from the ignored VIP: the offer goes, but the guest stays and can
    // still be found.
    EXPECT_TRUE(FindShown("VipNavigationButton"));
    ExpectSettled();
}

TEST_F(Offers, EachOfferOpensThePopupWithItsOwnTitle) {
    // With a ticket in hand the ad button would spend it and play no ad, and there would be no ad
    // to close below.
    SetOwned(AdTicket, 0);
    // Returns the title, so it has to use EXPECT; ASSERT works only in functions that return
    // nothing.
    const auto openedTitle = [&](const std::string& offer) {
        TapOn(offer);
        EXPECT_TRUE(RunUntil([&] { return IsOpen<AdOfferPopup>(); }));
        RunFor(1);
        return FindShown("AdOfferPopup/Ribbon/Title")->GetComponent<Text>()->String();
    };
    const std::string speedTitle = Translation::GetText("MoveBoostOfferPopupTitle");

    MainCanvas::Instance()->ShowMoveSpeedOffer();
    EXPECT_EQ(openedTitle("MoveSpeedOffer"), speedTitle);
    TapOn("AdOfferPopup/AdButton");
    TapOn("RewardedAd/Close");
    RunFor(1);
    // The popup is still the same one after the cancelled ad and must not have fallen back to
    // another title.
    EXPECT_EQ(FindShown("AdOfferPopup/Ribbon/Title")->GetComponent<Text>()->String(), speedTitle);
    PressKey(Key::Back);
    ASSERT_TRUE(RunUntil([&] { return !IsOpen<AdOfferPopup>(); }));

    MainCanvas::Instance()->ShowCashOffer(1'000);
    EXPECT_EQ(openedTitle("CashOffer"), Translation::GetText("CashOfferPopupTitle"));
    PressKey(Key::Back);
    ASSERT_TRUE(RunUntil([&] { return !IsOpen<AdOfferPopup>(); }));
    // The speed offer is still there after its popup was closed with Back. Opened after the cash
    // offer, it shows whether the popup keeps a title from its last use.
    EXPECT_EQ(openedTitle("MoveSpeedOffer"), speedTitle);
}

TEST_F(Offers, WhileAnAdPlaysThePopupsHideTheirButtonsAndShowThemAgainHoweverItEnds) {
    struct Case {
        std::string popup;
        std::function<void()> open;
        std::string otherButton;
        std::string adButton;
        /// While the popup closes after an earned ad, and after a claim.
        int shownAfterAnEarnedAd;
        int shownAfterAClaim;
    };
    // The two numbers count the buttons still visible while the popup closes, and they differ by
    // popup: the level-up popup keeps both after an ad but hides both on a claim, and the
    // milestone popup does the reverse.
    const Case cases[] = {
        {"VipInvitePopup",
         [] {
             PopupManager::Open<VipInvitePopup>().Init(
                 [] {}, Stage::Instance()->TryGetStageDriven<PlayerUnit>()->GetCostumeChanger());
         },
         "GemButton", "AdButton", 2, 2},
        {"StageLevelUpPopup", [] { PopupManager::Open<StageLevelUpPopup>().Init(2, {}); }, "Claim", "AdButton", 2, 0},
        {"DailyRewardPopup", [] { PopupManager::Open<DailyRewardPopup>().Init(1, 1, {}); }, "Claim", "Double", 0, 0},
        {"DailyTotalRewardPopup", [] { PopupManager::Open<DailyTotalRewardPopup>().Init(8, {}); }, "Claim", "Double", 0,
         2},
    };
    SetOwned(AdTicket, 0);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.popup);
        const std::string other = test.popup + "/" + test.otherButton;
        const std::string ad = test.popup + "/" + test.adButton;
        // Adds up two yes-or-no answers, so the result is 0, 1 or 2. It looks the buttons up at
        // each call and so follows every change.
        const auto shownButtons = [&] {
            return static_cast<int>(static_cast<bool>(FindShown(other))) + static_cast<bool>(FindShown(ad));
        };
        test.open();
        RunFor(1);
        ASSERT_EQ(shownButtons(), 2);

        // Closed before its end, and then watched to its end.
        for (const bool isWatched : {false, true}) {
            TapOn(ad);
            ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(FindShown("RewardedAd")); }));
            EXPECT_EQ(shownButtons(), 0);
            // Leaves the loop with the ad still playing, so the wait for its end happens below.
            // The first round closes the ad early and expects both buttons back.
            if (isWatched) break;
            TapOn("RewardedAd/Close");
            RunFor(1);
            EXPECT_EQ(shownButtons(), 2);
        }
        // Keeps hold of this popup before it closes. An animation at this point is taken for the
        // closing one, as the opening had a second to finish.
        const Ref<PopupBase> popup = FindShown(test.popup)->GetComponent<PopupBase>();
        ASSERT_TRUE(RunUntil([&] { return popup->IsAnimating(); }, 40)) << "it closes after the ad";
        EXPECT_EQ(shownButtons(), test.shownAfterAnEarnedAd);
        ASSERT_TRUE(RunUntil([&] { return !FindShown(test.popup); }));

        // The same popup again, as the last one left it.
        test.open();
        RunFor(1);
        // A popup that closed with its buttons hidden must not open again without them.
        EXPECT_EQ(shownButtons(), 2);
        if (test.otherButton == "Claim") {
            // The buttons are counted right after the tap, with no further time in between,
            // because the popup must still be on its way out.
            TapOn(other);
            ASSERT_TRUE(FindShown(test.popup)) << "it closes after the claim";
            EXPECT_EQ(shownButtons(), test.shownAfterAClaim);
        } else {
            PressKey(Key::Back);
        }
        ASSERT_TRUE(RunUntil([&] { return !PopupManager::IsAnyOpenPopup(); }));
        // A third opening, to see that the way by claim or Back leaves the buttons in order too.
        test.open();
        RunFor(1);
        EXPECT_EQ(shownButtons(), 2);
        FindShown(test.popup)->GetComponent<PopupBase>()->Close();
        ASSERT_TRUE(RunUntil([&] { return !PopupManager::IsAnyOpenPopup(); }));
    }
}

TEST_F(Offers, TheRewardsOfAMilestoneAndOfALevelShowTheirAmountTextsAndASkinNone) {
    // Collects the label of each icon in the popup, empty ones included, since an empty text is
    // what a skin is expected to show.
    const auto shownTexts = [](const PopupBase& popup) {
        std::vector<std::string> texts;
        for (const auto& element : popup.Object().GetComponentsInChildren<IconTextElement>())
            texts.emplace_back(element->Label().String());
        return texts;
    };

    auto& milestone = PopupManager::Open<DailyTotalRewardPopup>();
    milestone.Init(8, RewardSystem::GetUnwrappedBundle(Quests().GetTotalDailyReward(8)));
    RunFor(1);
    // The skin gives the empty text and the currency gives its amount; the order of the two does
    // not matter.
    EXPECT_THAT(shownTexts(milestone), UnorderedElementsAre("", "20"));
    PressKey(Key::Back);
    // This tap comes after Back and needs the popup to be still open.
    TapOn("DailyTotalRewardPopup/Claim");
    DismissPopups();

    const auto* level = StageLevelTable::Instance().GetDataByStageIdAndLevel(Consts::DefaultStageId, 8);
    auto& levelUp = PopupManager::Open<StageLevelUpPopup>();
    // Receive grants the level's rewards, and the popup is given the result of that rather than
    // the table's entry.
    levelUp.Init(8, RewardResultExtension::Freeze(RewardSystem::Receive(level->Rewards)));
    RunFor(1);
    EXPECT_THAT(shownTexts(levelUp), UnorderedElementsAre("", "160"));
}

TEST_F(Offers, AfterATapThatShowsTheRewardCardsAtOnceTheLaterOnesStillAppearAndTapsWaitForTheLast) {
    // Ten cards are enough for several to be still missing when the taps begin.
    const std::vector<Reward> rewards(10, Reward(ItemType::Currency, "Gem", 5));
    RewardsPopup& popup = PopupManager::Open<RewardsPopup>();
    popup.Init(RewardResultExtension::Freeze(RewardSystem::Receive(rewards)));
    // Looked up at each call, because new cards keep joining and the last one changes.
    const auto newestCard = [&] { return popup.Object().GetComponentsInChildren<RewardUIElement>().back(); };
    // Between the second card and the third.
    RunFor(0.13);
    Tap({20, 100});
    // The tap has finished the cards shown so far at once, so even the newest of them stands
    // still.
    EXPECT_FALSE(newestCard()->IsAnimating());

    for (int taps = 0; taps < 4; ++taps) {
        RunFor(0.1);
        Tap({20, 100});
        // The later cards keep their own animation: these taps, spread over the next 0.4 seconds,
        // must neither cut it short nor close the popup.
        EXPECT_TRUE(newestCard()->IsAnimating());
    }
    RunFor(1);
    // Still open after the four taps, now that the last card has had its time; only the next tap
    // may close it.
    ASSERT_TRUE(IsOpen<RewardsPopup>());
    Tap({20, 100});
    ASSERT_TRUE(RunUntil([&] { return !IsOpen<RewardsPopup>(); }));
    ExpectSettled();
}

} // namespace
} // namespace velmora
