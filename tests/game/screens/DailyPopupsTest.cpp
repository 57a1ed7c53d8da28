/*
 * Plays the daily reward, the milestone reward and the daily missions through the running hotel,
 * with the server clock moved by hand to make new days. A typical test boots to the hotel, takes
 * the wallet as it stands, taps a claim, and compares the wallet with the table's rewards added to
 * that snapshot. Restarts and double taps come in between, to show that a reward survives until it
 * is claimed and is then paid once. The fixture's helpers act directly on the quest data, while
 * the claims go through the popups' buttons.
 */
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "game/flow/GameManager.h"
#include "game/foundation/ServerTime.h"
#include "game/foundation/Translation.h"
#include "game/progression/RewardSystem.h"
#include "game/screens/ScreenTest.h"
#include "game/screens/daily/DailyMissionElement.h"
#include "game/screens/daily/DailyMissionPopup.h"
#include "game/screens/daily/DailyRewardPopup.h"
#include "game/screens/daily/DailyTotalRewardPopup.h"
#include "game/screens/gacha/GachaResultPopup.h"
#include "game/tables/DailyMissionTable.h"

namespace velmora {
namespace {

using enum CurrencyType;

class DailyPopups : public ScreenTest {
protected:
    // Looks up the reward by the login streak as it stands at the call, so the tests ask for it
    // while the day's reward is still on offer.
    static std::map<CurrencyType, std::int64_t> TodaysCurrencies() {
        const int day = Quests().GetLoginDays().Continuous;
        return CurrenciesOf(RewardSystem::GetUnwrappedBundle(Quests().GetContinuousDailyReward(day)));
    }

    /// Every step of every mission of the day, or of only the first few.
    static void PlayMissions(std::size_t count = Consts::DailyMissionMaxCount) {
        // Starts from the progress already made, so a second call adds only what is missing: at 2
        // of 5 it adds three steps, at 5 of 5 none. The count is compared before it is lowered, so
        // a count of 1 plays the first mission and returns at the second.
        for (const auto& [id, progress] : Quests().DailyMissions()) {
            if (count-- == 0) return;
            const DailyMissionRow& mission = DailyMissionTable::Instance().GetDataById(id);
            for (int step = progress; step < mission.Amount; ++step)
                Quests().AddAchieved(mission.DailyMissionType, mission.Target);
        }
    }

    void OpenMissions() {
        TapOn("DailyMissionButton");
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(RunUntil([&] { return IsOpen<DailyMissionPopup>(); }));
        RunFor(0.5);
    }

    std::vector<Ref<DailyMissionElement>> Rows() {
        return PopupManager::GetOpenPopup<DailyMissionPopup>()->Object().GetComponentsInChildren<DailyMissionElement>();
    }

    void TapTwice(SceneObject& button) {
        // The pixel is worked out once, before the first tap, so that the second lands on the same
        // spot even if the first has hidden or moved the button.
        const Vec2 pixel = PixelOf(button);
        Tap(pixel);
        RunFor(0.1);
        Tap(pixel);
    }

    std::string ProgressText() { return FindShown("DailyMissionPopup/Total/Bar/Text")->GetComponent<Text>()->String(); }

    /// Stands in for a midnight that the game noted while no hotel was there to hear it.
    static void PassMidnightUnheard() {
        // The clock moves first, so that the connection time stored next already carries the new
        // date.
        ServerTime::Sync(ServerTime::Now().AddDays(1));
        UserData::GetFromMain<UserTimeData>().UpdateLastConnectedTime(ServerTime::Now());
    }
};

TEST_F(DailyPopups, ALoginRewardLeftOpenIsOfferedOnceAgainAtTheNextStartAndGrantedOnce) {
    StartAfterPad();
    BootToHotel();
    ASSERT_TRUE(RunUntil([&] { return IsOpen<DailyRewardPopup>(); }));

    // The game ends with the popup open, and starts again on the same day.
    RestartGame();
    // The popup may be open by the end of the start or come up within the next five seconds.
    // Either way the sum is 1 (1 + 0 or 0 + 1); a second offer would make it 2.
    const int isOpenAtBoot = IsOpen<DailyRewardPopup>() ? 1 : 0;
    EXPECT_EQ(isOpenAtBoot + CountOpenings<DailyRewardPopup>(5), 1);
    ASSERT_TRUE(IsOpen<DailyRewardPopup>());

    // The snapshot is taken after the restart and before the claim. Comparing whole wallets also
    // catches a currency that should not have changed.
    auto expected = Wallet();
    for (const auto& [type, amount] : TodaysCurrencies()) expected[type] += amount;
    TapTwice(*FindShown("DailyRewardPopup/Claim"));
    ASSERT_TRUE(RunUntil([&] { return !PopupManager::IsAnyOpenPopup(); }));
    EXPECT_EQ(Wallet(), expected);
    EXPECT_FALSE(Quests().CanReceiveTodaysReward());
    ExpectSettled();

    // Neither the next tick of the clock nor another start offers it again.
    EXPECT_EQ(CountOpenings<DailyRewardPopup>(3), 0);
    // The claim has to be in the save by now, or this start would offer the day again.
    RestartGame();
    EXPECT_EQ(CountOpenings<DailyRewardPopup>(5), 0);

    // The next day shows that the silence above came from the claim and not from a popup that no
    // longer opens.
    ServerTime::Sync(ServerTime::Now().AddDays(1));
    EXPECT_EQ(CountOpenings<DailyRewardPopup>(5), 1);
}

TEST_F(DailyPopups, AMilestoneLeftOpenIsOfferedAgainTogetherWithItsDay) {
    StartAfterPad();
    // Seven days in a row before today, so that today is the eighth in all.
    const DateTime today = options.utcNow;
    // Goes from the oldest day to yesterday, so that the logins form one unbroken streak: with the
    // first milestone at 8, daysAgo runs from 7 down to 1 and records seven logins.
    for (int daysAgo = Consts::TotalRewardDays.front() - 1; daysAgo > 0; --daysAgo) {
        ServerTime::Sync(today.AddDays(-daysAgo));
        Quests().UpdateLoginDays();
    }
    // The clock must be back at today before the start, so that the hotel itself meets the eighth
    // day.
    ServerTime::Sync(today);
    BootToHotel();
    ASSERT_TRUE(RunUntil([&] { return IsOpen<DailyRewardPopup>(); }));
    TapOn("DailyRewardPopup/Claim");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<DailyTotalRewardPopup>(); }));
    EXPECT_TRUE(IsTextShown(Translation::GetFormat("DayNRewards", Consts::TotalRewardDays.front())));

    // The game ends before the milestone is taken: neither it nor the day counts yet.
    RestartGame();
    ASSERT_TRUE(RunUntil([&] { return IsOpen<DailyRewardPopup>(); }));
    EXPECT_EQ(Quests().TotalLoginDays(), Consts::TotalRewardDays.front() - 1);
    // Taken anew after the restart, because the first claim of the day was made in the run that
    // has just ended.
    auto expected = Wallet();
    for (const auto& [type, amount] : TodaysCurrencies()) expected[type] += amount;
    // The milestone is looked up by the total from GetLoginDays, not by TotalLoginDays, which was
    // just checked to be still a day short.
    const auto milestone =
        RewardSystem::GetUnwrappedBundle(Quests().GetTotalDailyReward(Quests().GetLoginDays().Total));
    for (const auto& [type, amount] : CurrenciesOf(milestone)) expected[type] += amount;

    TapOn("DailyRewardPopup/Claim");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<DailyTotalRewardPopup>(); }));
    // A double tap on the milestone must pay once; the exact wallet below would show a second
    // payment.
    DoubleTapOn("DailyTotalRewardPopup/Claim");
    // The new skin is revealed.
    ASSERT_TRUE(RunUntil([&] { return IsOpen<GachaResultPopup>(); }));
    DismissPopups();
    EXPECT_EQ(Wallet(), expected);
    EXPECT_EQ(Quests().TotalLoginDays(), Consts::TotalRewardDays.front());
    // A skin is no currency and leaves no trace in the wallet, so it is looked up in the growth
    // data.
    for (const Reward& reward : milestone)
        if (reward.ItemType == ItemType::Skin)
            EXPECT_TRUE(UserData::GetFromMain<UserGrowthData>().HasSkin(reward.ItemId));
    ExpectSettled();
    RestartGame();
    EXPECT_EQ(CountOpenings<DailyRewardPopup>(3), 0);
}

TEST_F(DailyPopups, AnAdThatIsClosedEarlyBringsTheButtonsBackAndGrantsNothing) {
    StartAfterPad();
    BootToHotel();
    ASSERT_TRUE(RunUntil([&] { return IsOpen<DailyRewardPopup>(); }));
    const auto before = Wallet();

    TapOn("DailyRewardPopup/Double");
    TapOn("RewardedAd/Close");
    RunFor(1);
    EXPECT_EQ(Wallet(), before);
    // The day must still be open after the cancelled ad, since the same button is used again
    // below.
    EXPECT_TRUE(Quests().CanReceiveTodaysReward());

    auto expected = before;
    // The doubled reward replaces the plain one and does not come on top of it: 50 gems become
    // 100, not 150.
    for (const auto& [type, amount] : TodaysCurrencies()) expected[type] += 2 * amount;
    TapOn("DailyRewardPopup/Double");
    // The longer limit leaves the ad time to play to its end.
    ASSERT_TRUE(RunUntil([&] { return !PopupManager::IsAnyOpenPopup(); }, 40));
    EXPECT_EQ(Wallet(), expected);
    ExpectSettled();
}

TEST_F(DailyPopups, TheMissionsOfANewDayAreDrawnWhenTheNextHotelStarts) {
    StartAfterPad();
    BootToHotel();
    // Progress is brought up to the full amounts first, so that the zeros checked at the end can
    // only belong to a new day's missions.
    PlayMissions();
    const std::int64_t drawn = Quests().LastDailyMissionReceivedTimeTicks();
    ASSERT_NE(drawn, 0);

    PassMidnightUnheard();
    GameManager::Instance()->LoadStage(Consts::DefaultStageId);
    // The panel has to be seen before its absence means anything; waiting only for it to be gone
    // could succeed before the loading has begun.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(FindShown("LoadingPanel")); }));
    ASSERT_TRUE(RunUntil([&] { return !FindShown("LoadingPanel"); }));
    EXPECT_TRUE(ServerTime::IsSameDate(DateTime(Quests().LastDailyMissionReceivedTimeTicks()), ServerTime::Now()));
    EXPECT_FALSE(Quests().DailyMissions().empty());
    for (const auto& [id, progress] : Quests().DailyMissions()) EXPECT_EQ(progress, 0) << id;
}

TEST_F(DailyPopups, EachMissionAndTheTotalPayOnceEvenOnADoubleTap) {
    StartAfterPad();
    BootToHotel();
    ASSERT_TRUE(RunUntil([&] { return IsOpen<DailyRewardPopup>(); }));
    TapOn("DailyRewardPopup/Claim");
    ASSERT_TRUE(RunUntil([&] { return !PopupManager::IsAnyOpenPopup(); }));
    ExpectSettled();

    // Finishes the first mission only, which leaves the second row as the one that must refuse a
    // claim.
    PlayMissions(1);
    OpenMissions();
    // The rows are taken to stand in the order of DailyMissions(): rows[0] is later paired with
    // the first entry there to find its reward.
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), Quests().DailyMissions().size());
    ASSERT_GE(rows.size(), 2U);
    EXPECT_EQ(ProgressText(), Format("1 / {0}", rows.size()));

    // Only the finished mission can be taken, and only once.
    const std::int64_t tokens = Owned(FishToken);
    TapTwice(*rows[1]->Object().Find("Claim"));
    EXPECT_EQ(Owned(FishToken), tokens);
    TapTwice(*rows[0]->Object().Find("Claim"));
    const std::string first = Quests().DailyMissions().begin()->first;
    EXPECT_EQ(Owned(FishToken), tokens + DailyMissionTable::Instance().GetDataById(first).Reward);
    EXPECT_TRUE(rows[0]->Object().Find("Claim/Taken")->IsActive());

    // The total waits for every mission.
    const std::int64_t gems = Owned(Gem);
    TapTwice(*FindShown("DailyMissionPopup/Total/Claim"));
    EXPECT_EQ(Owned(Gem), gems);
    // Plays the missions that are left; the first is complete already and gets no further steps.
    // The popup is then closed and opened again, so the check is on what a fresh opening shows.
    PlayMissions();
    PressKey(Key::Back);
    RunFor(0.5);
    OpenMissions();
    EXPECT_TRUE(FindShown("DailyMissionPopup/Total/Claim/Ready"));
    TapTwice(*FindShown("DailyMissionPopup/Total/Claim"));
    EXPECT_EQ(Owned(Gem), gems + Consts::TotalDailyMissionReward);
    EXPECT_TRUE(FindShown("DailyMissionPopup/Total/Claim/Taken"));
    EXPECT_FALSE(FindShown("DailyMissionPopup/Total/Claim/Ready"));
    ExpectSettled();
}

TEST_F(DailyPopups, MidnightWithTheMissionsOpenShowsTheNewDaysMissions) {
    StartAfterPad();
    BootToHotel();
    ASSERT_TRUE(RunUntil([&] { return IsOpen<DailyRewardPopup>(); }));
    TapOn("DailyRewardPopup/Claim");
    ASSERT_TRUE(RunUntil([&] { return !PopupManager::IsAnyOpenPopup(); }));
    PlayMissions();
    OpenMissions();
    // The size is read before midnight, because the next day's missions may differ in number and
    // are counted separately below.
    const auto count = Quests().DailyMissions().size();
    EXPECT_EQ(ProgressText(), Format("{0} / {0}", count));

    ServerTime::Sync(ServerTime::Now().AddDays(1));
    // The popup has to notice the new date by itself and stay open; nothing is tapped between the
    // change of the clock and the checks.
    ASSERT_TRUE(RunUntil([&] { return IsTextShown("NoticeChangedDailyMission"); }, 3));
    EXPECT_TRUE(IsOpen<DailyMissionPopup>());
    EXPECT_EQ(ProgressText(), Format("0 / {0}", Quests().DailyMissions().size()));
    for (const auto& row : Rows()) EXPECT_FALSE(row->Object().Find("Claim/Taken")->IsActive());
    EXPECT_TRUE(FindShown("DailyMissionPopup/Total/Claim/Waiting"));
}

TEST_F(DailyPopups, ADayWithoutMissionsShowsAnEmptyBar) {
    // Before the first features open no mission is drawn.
    BootToHotel();
    // The whole test rests on this empty list, so it stops here if missions were drawn after all.
    ASSERT_TRUE(Quests().DailyMissions().empty());
    PopupManager::Open<DailyMissionPopup>();
    RunFor(0.5);

    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(ProgressText(), "0 / 0");
    // With no missions the share done is 0 of 0. A plain floating-point division would give NaN,
    // which equals nothing, so this check would fail on it.
    EXPECT_EQ(FindShown("DailyMissionPopup/Total/Bar")->GetComponent<Slider>()->Value(), 0);
    EXPECT_TRUE(FindShown("DailyMissionPopup/Total/Claim/Waiting"));
    EXPECT_FALSE(FindShown("DailyMissionPopup/Total/Claim/Ready"));
}

} // namespace
} // namespace velmora
