/*
 * Taps through the idle earnings, prestige, stage card, world map and level-up popups of a booted
 * game and then checks the balances and stage records they leave behind. The fixture constructors
 * prepare the save first and boot afterwards, so a test begins with the hotel already running.
 * Buying and claiming is mostly done with a double tap, and the balances are compared exactly or
 * within narrow bounds, so that a second payment would show. Tests that restart or travel wait for
 * the popup or the loading panel before they look at the save again, because the scene is replaced
 * in between.
 */
#include "engine/canvas/Text.h"
#include "game/foundation/CommonUtils.h"
#include "game/foundation/ServerTime.h"
#include "game/foundation/Translation.h"
#include "game/hotel/facilities/StockFacility.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/progression/RewardSystem.h"
#include "game/progression/UnlockConditionSystem.h"
#include "game/screens/ScreenTest.h"
#include "game/screens/idle/IdleRewardsPopup.h"
#include "game/screens/map/PrestigePopup.h"
#include "game/screens/map/StageInfoPopup.h"
#include "game/screens/map/StageWorldMapPopup.h"
#include "game/stage/Stage.h"
#include "game/tables/AdsTable.h"
#include "game/tables/IdleEarningsUpgradeTable.h"
#include "game/tables/PrestigeTable.h"
#include "game/tables/StageLevelTable.h"

namespace velmora {
namespace {

using enum CurrencyType;

/// A player who has finished the first hotel and opened the second.
class StagePopups : public ScreenTest {
protected:
    // The save is filled before the hotel boots: the second stage is unlocked before its pads are
    // paid, and the first stage gets its experience. DismissPopups comes last, to clear away what
    // the boot opens, since OpenCardOf has to reach the StageButton.
    StagePopups() {
        StartAfterPad("");
        UserData::Main().UnlockStage(Consts::SecondStageId);
        PayPads(SecondStage());
        // Adds experience in steps of 10 until the first stage reaches the level its first
        // prestige asks for. The loop ends only if the stage's levels go that far, so a
        // RequiredLevel beyond them would hang the fixture.
        auto& level = FirstStage().GetFromStage<UserStageLevelData>();
        while (level.Level() < RequiredLevel()) level.AddExp(ExpStep);
        BootToHotel();
        DismissPopups();
    }

    static constexpr int ExpStep = 10;
    static constexpr char ToiletId[] = "Toilet_0";

    static UserStageData& FirstStage() { return UserData::Main().GetStageDataById(Consts::DefaultStageId); }
    static UserStageData& SecondStage() { return UserData::Main().GetStageDataById(Consts::SecondStageId); }
    // Row 0 is the one that applies before any prestige; the prestige test takes its reward from
    // the same row and then finds a count of 1.
    static int RequiredLevel() {
        return PrestigeTable::Instance().GetDataByStageIdAndLevel(Consts::DefaultStageId, 0)->RequiredLevel;
    }
    // Cash is kept per stage, so the balance is asked for by stage id and does not depend on the
    // hotel the player stands in.
    static std::int64_t CashOf(std::string_view stageId) {
        return UserData::GetCurrencyProvider(Cash, std::string(stageId)).GetAmount();
    }

    // Needs the hotel's StageButton within reach, so popups have to be closed first. A failed
    // ASSERT in here leaves this helper but not the test that called it, which then goes on and
    // fails at its next tap or check.
    void OpenCardOf(std::string_view stageId) {
        TapOn("StageButton");
        ASSERT_TRUE(RunUntil([&] { return IsOpen<StageWorldMapPopup>(); }));
        TapOn(fmt::format("StageWorldMapPopup/{}", stageId));
        ASSERT_TRUE(RunUntil([&] { return IsOpen<StageInfoPopup>(); }));
        RunFor(0.5);
    }

    // The path has to lead to a shown object that carries a Text, as the result is used without a
    // check.
    std::string TextAt(std::string_view path) { return FindShown(path)->GetComponent<Text>()->String(); }

    // Waits for the panel to come before waiting for it to go. Waiting just for its absence would
    // succeed at once, before the reload has begun, and the caller would look at the old hotel.
    void WaitForTheHotel() {
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(FindShown("LoadingPanel")); }));
        ASSERT_TRUE(RunUntil([&] { return !FindShown("LoadingPanel"); }));
    }
};

TEST_F(StagePopups, IdleEarningsAfterADayAwayArePaidOnceForGemsAndNotForACancelledAd) {
    // The clock is moved before the restart, so that the new start finds a day gone by and has
    // earnings to offer.
    options.utcNow = ServerTime::Now().AddDays(1);
    RestartGame();
    ASSERT_TRUE(RunUntil([&] { return IsOpen<IdleRewardsPopup>(); }, 20));
    // The cast drops the fraction, as cash is counted in whole units. The minimum makes sure that
    // the amount is one for which the popup is meant to open.
    const auto stored = static_cast<std::int64_t>(FirstStage().SavedIdleEarnings());
    ASSERT_GE(stored, Consts::IdleEarningDisplayPopupAmountFrom);

    const std::int64_t cash = CashOf(Consts::DefaultStageId);
    TapOn("IdleRewardsPopup/AdButton");
    // Closing the ad early must pay nothing and must leave the popup open, because the gem button
    // is tapped in it next.
    TapOn("RewardedAd/Close");
    RunFor(1);
    EXPECT_EQ(CashOf(Consts::DefaultStageId), cash);
    ASSERT_TRUE(IsOpen<IdleRewardsPopup>());

    const int price = AdsTable::Instance().GetDataById("Ads_Bonus").Price;
    // Brings the gems to exactly the price, so one purchase leaves 0. A second payout for the
    // second tap would break the upper bound on the cash below.
    Give(Gem, price - Owned(Gem));
    DoubleTapOn("IdleRewardsPopup/GemButton");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen<IdleRewardsPopup>(); }));
    EXPECT_EQ(Owned(Gem), 0);
    // What was stored when the popup opened, and what little came in while it was open.
    EXPECT_GE(CashOf(Consts::DefaultStageId) - cash, stored);
    // The margin covers what the hotel earns while the popup is open. With 1000 stored, the gain
    // may be 1000 to 1019, while paying twice would give 2000.
    EXPECT_LT(CashOf(Consts::DefaultStageId) - cash, stored + stored / 100 + 10);
    // Less than one whole unit may stay behind, the fraction that a payment in whole cash cannot
    // take.
    EXPECT_LT(FirstStage().SavedIdleEarnings(), 1);
    ExpectSettled();

    // Another day away, now in the second hotel: what the first one stored goes to the first one.
    DismissPopups();
    OpenCardOf(Consts::SecondStageId);
    TapOn("StageInfoPopup/Go");
    WaitForTheHotel();
    options.utcNow = ServerTime::Now().AddDays(1);
    RestartGame();
    DismissPopups();
    // The restart has to come back to the second hotel, or the rest would not test a payment to a
    // hotel the player is away from.
    ASSERT_EQ(UserData::Main().CurrentStageId(), Consts::SecondStageId);
    // Both balances are read before the purchase, so that the gain can be told apart by hotel.
    const std::int64_t here = CashOf(Consts::SecondStageId);
    const std::int64_t there = CashOf(Consts::DefaultStageId);
    const auto storedThere = static_cast<std::int64_t>(FirstStage().SavedIdleEarnings());
    ASSERT_GE(storedThere, Consts::IdleEarningDisplayPopupAmountFrom);

    OpenCardOf(Consts::DefaultStageId);
    SetOwned(Gem, price);
    DoubleTapOn("StageInfoPopup/GemButton");
    RunFor(4);
    EXPECT_EQ(Owned(Gem), 0);
    EXPECT_GE(CashOf(Consts::DefaultStageId) - there, storedThere);
    EXPECT_LT(CashOf(Consts::DefaultStageId) - there, storedThere + storedThere / 100 + 10);
    // The second hotel may go on earning for itself, but by less than the stored amount, so a
    // payment sent to the wrong hotel would fail here.
    EXPECT_LT(CashOf(Consts::SecondStageId) - here, storedThere);
    // Unlike IdleRewardsPopup, the card stays open after the purchase, and its currency bar is
    // read below.
    EXPECT_TRUE(IsOpen<StageInfoPopup>());
    // The key carries the first stage's id, so this asks about that hotel's cash and not about the
    // cash of the hotel on screen. Once nothing is frozen, the bar has to show the full balance.
    const std::string key = FreezeContainer::GetKey(ItemType::Currency, "Cash", Consts::DefaultStageId);
    EXPECT_EQ(FreezeContainer::GetFrozenAmount(key), 0);
    EXPECT_EQ(FindShown("StageInfoPopup/CurrencyBar")->GetComponentInChildren<CurrencyDisplay>()->ShownText(),
              CommonExtends::GetLetterFormattedNumber(CashOf(Consts::DefaultStageId)));
}

TEST_F(StagePopups, APrestigeFromTheMapPaysOnceAndReloadsTheHotel) {
    const auto rewards = RewardSystem::GetUnwrappedBundle(
        PrestigeTable::Instance().GetDataByStageIdAndLevel(Consts::DefaultStageId, 0)->Reward);
    std::int64_t cashReward = 0;
    std::int64_t tokenReward = 0;
    // Whatever is not Cash is added to the tokens, so the bundle may hold nothing but cash and
    // FishToken. A bundle of 500 Cash and 3 FishToken gives 500 and 3; a third kind of item would
    // make the token check below fail.
    for (const Reward& reward : rewards) (reward.ItemId == "Cash" ? cashReward : tokenReward) += reward.ItemAmount;
    const std::int64_t cash = CashOf(Consts::DefaultStageId);
    const std::int64_t tokens = Owned(FishToken);

    OpenCardOf(Consts::DefaultStageId);
    // The player stands in this hotel, so the card marks it as the present one and offers no
    // journey.
    EXPECT_TRUE(FindShown("StageInfoPopup/Here"));
    EXPECT_FALSE(FindShown("StageInfoPopup/Go"));
    TapOn("StageInfoPopup/Prestige");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<PrestigePopup>(); }));
    EXPECT_EQ(TextAt("PrestigePopup/Cash/Text"), CommonExtends::GetLetterFormattedNumber(cashReward));

    // Were the second tap to count as well, the prestige count would be 2 and the rewards would
    // come twice.
    DoubleTapOn("PrestigePopup/Confirm");
    WaitForTheHotel();
    EXPECT_EQ(FirstStage().PrestigeCount(), 1);
    EXPECT_EQ(UserData::Main().CurrentStageId(), Consts::DefaultStageId);
    EXPECT_EQ(CashOf(Consts::DefaultStageId), cash + cashReward);
    EXPECT_EQ(Owned(FishToken), tokens + tokenReward);
    // The level has to be earned again, so the next prestige is not on offer right after this one.
    EXPECT_FALSE(FirstStage().GetFromStage<UserStageLevelData>().PrestigeAvailable());
    ExpectSettled();
}

TEST_F(StagePopups, WhatTheOldHotelDoesWhileTheIrisClosesStaysOutOfTheClearedOne) {
    OpenCardOf(Consts::DefaultStageId);
    TapOn("StageInfoPopup/Prestige");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<PrestigePopup>(); }));
    TapOn("PrestigePopup/Confirm");
    // Stops at the first sight of the loading panel, while the old stage is still there to act.
    // Waiting longer would let the new hotel take its place.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(FindShown("LoadingPanel")); }));

    // As its counter, its pads, its corridors, its racks and its staff would, in the last frames of the old scene.
    const Ref<Stage> old = Stage::Instance();
    const auto stacks = old->GetAllStageDrivenList<BillStack>();
    ASSERT_FALSE(stacks.empty());
    for (const Ref<BillStack>& stack : stacks) stack->CreateBillAndPush(stack->GetTransform().Position(), 930, 3);
    // The record as the old stage reaches it. Pads, areas, levels and bills written through it
    // must not turn up in FirstStage() after the reload; the cash is the exception.
    UserStageData& seen = old->Record();
    const auto openRooms = [&] {
        return std::ranges::count_if(old->GetAllStageDrivenListIncludeSubclass<GuestRoom>(), &GuestRoom::IsUnlocked);
    };
    const auto opened = openRooms();
    // More than one room has to be open for the later comparison to mean something, as the default
    // room keeps level 1 even through a prestige.
    ASSERT_GT(opened, 1);
    seen.GetUnlockFootholdDataById("Foothold_1").PayToFoothold(5);
    seen.UnlockArea("Area_1");
    seen.SetRoomServiceAvailable(true);
    seen.GetOrCreateUnitData("Cleaner_0", "Cleaner").LevelUp();
    seen.GetOrCreateGuestRoomData(Consts::DefaultRoomId, Consts::GuestRoomCategory).LevelUp();
    seen.GetOrCreateFacilityRoomData(ToiletId, "Toilet").LevelUp();
    for (const Ref<StockFacility>& facility : old->GetAllStageDrivenListIncludeSubclass<StockFacility>())
        facility->Restock();
    seen.AddLooseBill(1, 2, 40);
    // The prestige is already counted at this point, so the writes above came after it and not
    // before.
    EXPECT_EQ(seen.PrestigeCount(), 1);
    // Read after the confirmation, so the prestige's own reward is already included and just the 7
    // earned next may be added to it.
    const std::int64_t cash = CashOf(Consts::DefaultStageId);
    seen.GetFromStage<UserCurrencyData>().Earn(CurrencyType::Cash, 7);
    // Its rooms stay as they were until the iris has closed over them.
    UnlockConditionSystem::UpdateUnlockCondition();
    EXPECT_EQ(openRooms(), opened);
    WaitForTheHotel();

    // From here on the record and the stage are looked up anew, so the checks see what the new
    // hotel was built with.
    UserStageData& saved = FirstStage();
    for (const Ref<BillStack>& stack : Stage::Instance()->GetAllStageDrivenList<BillStack>()) {
        // Checked in the scene and in the save, since an amount that went to one of them need not
        // show in the other.
        EXPECT_EQ(stack->TotalAmount(), 0) << stack->IdTag().Name;
        EXPECT_EQ(saved.GetBillStackAmountById(stack->IdTag().Name), 0) << stack->IdTag().Name;
    }
    for (const auto* pad : saved.GetUnlockFootholdDataList()) EXPECT_EQ(pad->AmountPaid(), 0) << pad->Id();
    EXPECT_FALSE(saved.IsAreaUnlocked("Area_1") || saved.IsRoomServiceAvailable());
    EXPECT_EQ(saved.GetUnlockedUnitCount("Cleaner"), 0);
    // The default room starts at level 1 and the toilet at 0, so a LevelUp carried over from the
    // old hotel would show as a higher number. Both data have to exist, as they are read without a
    // check.
    EXPECT_EQ(saved.TryGetGuestRoomData(Consts::DefaultRoomId)->Level(), 1);
    EXPECT_EQ(saved.TryGetFacilityRoomData(ToiletId)->Level(), 0);
    for (const Ref<StockFacility>& facility : Stage::Instance()->GetAllStageDrivenListIncludeSubclass<StockFacility>())
        EXPECT_EQ(facility->CurrentAmount(), 0) << facility->Object().Name();
    EXPECT_THAT(saved.LooseBills(), testing::IsEmpty());
    // A prestige keeps the cash, and what the old hotel earned in its last moments.
    EXPECT_EQ(CashOf(Consts::DefaultStageId), cash + 7);
}

TEST_F(StagePopups, AnIdleEarningsUpgradeIsPaidOnceOnADoubleTapAndTheNextOneTakesItsPlace) {
    auto upgrades = IdleEarningsUpgradeTable::Instance().GetDatasByStageId(Consts::DefaultStageId);
    // The popup is expected to offer upgrades from the cheapest up; a stable sort keeps the
    // table's order among equal prices.
    std::ranges::stable_sort(upgrades, {}, &IdleEarningsUpgradeRow::Price);
    // Three are needed: one to buy and two that have to be listed after it.
    ASSERT_GE(upgrades.size(), 3U);
    // Enough for two purchases at the first price, so that a second charge could go through and be
    // seen. At a price of 50 the player has 100; one purchase leaves 50, two would leave 0.
    Give(FishToken, 2 * upgrades[0]->Price - Owned(FishToken));

    OpenCardOf(Consts::DefaultStageId);
    DoubleTapOn("StageInfoPopup/Upgrades/Buy");
    RunFor(1.5);
    EXPECT_EQ(Owned(FishToken), upgrades[0]->Price);
    EXPECT_TRUE(ValueOf(FirstStage().IdleEarningsUpgraded(), upgrades[0]->UpgradeName));
    EXPECT_FALSE(ValueOf(FirstStage().IdleEarningsUpgraded(), upgrades[1]->UpgradeName));
    // Inactive rows are skipped, so the comparison fixes the number, the choice and the order of
    // the upgrades still on offer.
    std::vector<std::string> shown;
    for (const SceneObject& row : FindShown("StageInfoPopup/Upgrades")->Children())
        if (row.IsActive()) shown.push_back(row.Find("Title")->GetComponent<Text>()->String());
    EXPECT_EQ(shown, (std::vector{Translation::GetText(upgrades[1]->UpgradeName),
                                  Translation::GetText(upgrades[2]->UpgradeName)}));
    ExpectSettled();
}

TEST_F(StagePopups, TheMapTravelsToAnOpenHotelAndNotToALockedOne) {
    // Opened by hand, because OpenCardOf would wait for a card that must not open here.
    TapOn("StageButton");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<StageWorldMapPopup>(); }));
    TapOn("StageWorldMapPopup/Stage_003");
    RunFor(0.5);
    EXPECT_FALSE(IsOpen<StageInfoPopup>());
    // Closes the map again, as OpenCardOf starts from the StageButton.
    PressKey(Key::Back);
    RunFor(0.5);

    OpenCardOf(Consts::SecondStageId);
    EXPECT_FALSE(FindShown("StageInfoPopup/Here"));
    TapOn("StageInfoPopup/Go");
    WaitForTheHotel();
    EXPECT_EQ(UserData::Main().CurrentStageId(), Consts::SecondStageId);
    DismissPopups();
    ExpectSettled();
}

/// A player who has just paid a pad that the hotel's level had waited for.
class StageLevelUp : public ScreenTest {
protected:
    StageLevelUp() {
        StartAfterPad("Foothold_23");
        BootToHotel();
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions return from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(RunUntil([&] { return IsOpen<StageLevelUpPopup>(); }));
        RunFor(1);
    }

    // Takes the level from the popup's own text, so it has to be called while the popup is shown.
    std::map<CurrencyType, std::int64_t> RewardsOfTheLevel() {
        const int level = std::stoi(FindShown("StageLevelUpPopup/Level")->GetComponent<Text>()->String());
        return CurrenciesOf(
            StageLevelTable::Instance().GetDataByStageIdAndLevel(Consts::DefaultStageId, level)->Rewards);
    }
};

TEST_F(StageLevelUp, ClaimingReleasesTheRewardsThatWereGrantedOnce) {
    // The rewards are in the wallet before the popup opens, so claiming must not change the
    // amounts.
    const auto before = Wallet();
    // Without any rewards the wallet comparison would hold for no reason.
    ASSERT_FALSE(RewardsOfTheLevel().empty());
    DoubleTapOn("StageLevelUpPopup/Claim");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen<StageLevelUpPopup>(); }));
    EXPECT_EQ(Wallet(), before);
    ExpectSettled();
}

TEST_F(StageLevelUp, AWatchedAdPaysTheRewardsAgainDoubledAndACancelledOneNothing) {
    const auto before = Wallet();
    TapOn("StageLevelUpPopup/AdButton");
    TapOn("RewardedAd/Close");
    RunFor(1);
    EXPECT_EQ(Wallet(), before);
    ASSERT_TRUE(IsOpen<StageLevelUpPopup>());

    auto expected = before;
    // The first grant is already part of the wallet, and the ad adds twice the reward on top. With
    // 80 gems, 50 of them from this level, the ad must bring the total to 180.
    for (const auto& [type, amount] : RewardsOfTheLevel()) expected[type] += 2 * amount;
    DoubleTapOn("StageLevelUpPopup/AdButton");
    ASSERT_TRUE(RunUntil([&] { return !IsOpen<StageLevelUpPopup>(); }, 40));
    EXPECT_EQ(Wallet(), expected);
    ExpectSettled();
}

/// A player who has paid the pad of a room whose experience crosses a level, and who quits at some moment of that.
class StageLevelUpAtAQuit : public ScreenTest {
protected:
    // Does not wait for the popup, since one of the tests has to quit before it opens.
    StageLevelUpAtAQuit() {
        StartAfterPad("Foothold_23");
        BootToHotel();
    }

    static int Level() { return UserData::GetFromStage<UserStageLevelData>().Level(); }
    // Frozen experience is already counted in Exp() but not yet shown to the player, which is why
    // the test below subtracts it.
    static std::int64_t ExpInFlight() {
        return FreezeContainer::GetFrozenAmount(FreezeContainer::GetKey(ItemType::Exp, {}, Consts::DefaultStageId));
    }
    /// All but the cash, which the hotel's guests bring in meanwhile.
    static std::map<CurrencyType, std::int64_t> Savings() {
        auto wallet = Wallet();
        wallet.erase(CurrencyType::Cash);
        return wallet;
    }
    // Starts from the present savings, so it has to be called before the rewards are granted.
    static std::map<CurrencyType, std::int64_t> SavingsWithRewardsOf(int level) {
        auto savings = Savings();
        const auto* row = StageLevelTable::Instance().GetDataByStageIdAndLevel(Consts::DefaultStageId, level);
        for (const auto& [type, amount] : CurrenciesOf(row->Rewards))
            if (type != CurrencyType::Cash) savings[type] += amount;
        return savings;
    }

    /// Claims the level-up that the start brings, and checks that the next start brings none.
    void ClaimOnceAndForAll(int level) {
        ASSERT_TRUE(RunUntil([&] { return IsOpen<StageLevelUpPopup>(); }));
        EXPECT_EQ(FindShown("StageLevelUpPopup/Level")->GetComponent<Text>()->String(), std::to_string(level));
        // The claim and the following restart must both leave these savings alone, as the rewards
        // were granted earlier.
        const auto savings = Savings();
        DoubleTapOn("StageLevelUpPopup/Claim");
        ASSERT_TRUE(RunUntil([&] { return !IsOpen<StageLevelUpPopup>(); }));
        EXPECT_EQ(Savings(), savings);
        ExpectSettled();

        RestartGame();
        // Watches for a while instead of looking once, so that a popup that opens late is counted
        // too.
        EXPECT_EQ(CountOpenings<StageLevelUpPopup>(5), 0);
        EXPECT_EQ(Savings(), savings);
    }
};

TEST_F(StageLevelUpAtAQuit, ALevelCrossedByExperienceStillInFlightIsGrantedAndShownAtTheNextStart) {
    // The room's experience is on its way by the time the hotel shows.
    ASSERT_GT(ExpInFlight(), 0);
    // What the player sees: with 130 experience, 40 of it in flight, the bar stands at 90. If a
    // level begins at 100, the save has crossed it and the screen has not, which is the moment
    // this test needs.
    const int shown = UserData::GetFromStage<UserStageLevelData>().Exp() - static_cast<int>(ExpInFlight());
    ASSERT_LT(StageLevelTable::Instance().GetLevelByExp(Consts::DefaultStageId, 0, shown), Level())
        << "the pad's experience no longer crosses a level";
    ASSERT_FALSE(IsOpen<StageLevelUpPopup>());
    // Level and expected savings are fixed before the restart, while the rewards are still
    // outstanding.
    const int level = Level();
    const auto expected = SavingsWithRewardsOf(level);

    RestartGame();
    ASSERT_TRUE(RunUntil([&] { return IsOpen<StageLevelUpPopup>(); }));
    EXPECT_EQ(Savings(), expected);
    ClaimOnceAndForAll(level);
}

TEST_F(StageLevelUpAtAQuit, ALevelUpLeftOpenIsShownAgainAndPaysOnce) {
    ASSERT_TRUE(RunUntil([&] { return IsOpen<StageLevelUpPopup>(); }));
    const int level = Level();
    // The popup is open, so the rewards are already included here, and the restart must not add
    // them again.
    const auto granted = Savings();

    RestartGame();
    ASSERT_TRUE(RunUntil([&] { return IsOpen<StageLevelUpPopup>(); }));
    EXPECT_EQ(Savings(), granted);
    ClaimOnceAndForAll(level);
}

} // namespace
} // namespace velmora
