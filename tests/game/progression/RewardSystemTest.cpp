/*
 * Boots the game, grants rewards through RewardSystem and checks three things: the results it
 * returns, the balances in the user data, and the amounts held back while icons fly to a counter.
 * Balance and held amount are separate figures, read by Owned and Held, and they change at
 * different times. Random draws and opened popups make the order of calls matter, so some tests
 * close popups or restart the game between draws.
 */
#include "game/progression/RewardSystem.h"

#include "engine/core/Base64.h"
#include "game/flow/GameManager.h"
#include "game/foundation/Translation.h"
#include "game/progression/FreezeContainer.h"
#include "game/save/UserData.h"
#include "game/screens/shop/ShopPopup.h"
#include "game/tables/BuffTable.h"
#include "game/widgets/PopupManager.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class RewardSystemTest : public GameTest {
protected:
    RewardSystemTest() { BootGame(); }

    static UserGrowthData& Growth() { return UserData::GetFromMain<UserGrowthData>(); }
    static std::int64_t Owned(CurrencyType type, const std::string& stageId = {}) {
        return UserData::GetCurrencyProvider(type, stageId).GetAmount();
    }
    // The default stage is passed for any currency. Gems frozen without a stage are still found
    // this way, while cash has to be held for that very stage.
    static std::int64_t Held(std::string_view id) {
        return FreezeContainer::GetFrozenAmount(
            FreezeContainer::GetKey(ItemType::Currency, id, Consts::DefaultStageId));
    }

    // Returns the id of whatever the draw gave, which is a currency's id once no skin is left.
    // With no result at all, at(0) throws and the test fails.
    static std::string DrawSkin() {
        const auto results = RewardSystem::Receive(Reward(ItemType::Skin, Consts::AvatarRandomId, 1));
        return results.at(0).Id;
    }

    // Several popups may be open, so Back is pressed until none is left. The second after each
    // press lets the closing finish before the next look.
    void CloseEveryPopup() {
        while (PopupManager::IsAnyOpenPopup()) {
            PressKey(Key::Back);
            RunFor(1);
        }
    }
};

TEST_F(RewardSystemTest, CurrenciesGoToThePlayerOrToTheNamedStage) {
    // The last argument of Receive doubles the amounts: 5 gems become 10, and 7 cash become 14.
    // Zero and negative amounts leave no result, and 1 of an unknown currency ends up as 2 cash,
    // so the stage holds 14 + 2 = 16.
    const Reward rewards[] = {{ItemType::Currency, "Gem", 0},
                              {ItemType::Currency, "Gem", -5},
                              {ItemType::Currency, "Gem", 5},
                              {ItemType::Currency, "Cash", 7},
                              {ItemType::Currency, "NoSuchCurrency", 1}};
    EXPECT_THAT(RewardSystem::Receive(rewards, "Stage_002", true),
                ElementsAre(RewardResult{ItemType::Currency, "Gem", 10, ""},
                            RewardResult{ItemType::Currency, "Cash", 14, "Stage_002"},
                            RewardResult{ItemType::Currency, "Cash", 2, "Stage_002"}));
    EXPECT_EQ(Owned(CurrencyType::Gem), 10);
    EXPECT_EQ(Owned(CurrencyType::Cash, "Stage_002"), 16);
    EXPECT_EQ(Owned(CurrencyType::Cash, Consts::DefaultStageId), 0);
}

TEST_F(RewardSystemTest, TheGachaGivesEachItemOnceAndThenTokensWithoutStoppingTheList) {
    const std::vector<std::string> candidates = RewardSystem::GetGachaCandidates(AvatarType::Skin);
    ASSERT_GE(candidates.size(), 3);
    std::vector<std::string> drawn;
    // There are as many draws as candidates, so a single repeat would leave some candidate
    // undrawn.
    for (std::size_t draw = 0; draw < candidates.size(); ++draw) {
        drawn.push_back(DrawSkin());
        CloseEveryPopup();
    }
    EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(candidates));
    EXPECT_EQ(UserData::GetFromMain<UserProfileData>().GetGachaCounts(AvatarType::Skin),
              static_cast<int>(candidates.size()));

    // With every skin owned, the draw turns into 50 FishToken. The gems after it must still
    // arrive, and the draw count must not rise.
    const Reward rewards[] = {{ItemType::Skin, Consts::AvatarRandomId, 1}, {ItemType::Currency, "Gem", 5}};
    EXPECT_THAT(RewardSystem::Receive(rewards), ElementsAre(RewardResult{ItemType::Currency, "FishToken", 50, ""},
                                                            RewardResult{ItemType::Currency, "Gem", 5, ""}));
    EXPECT_EQ(Owned(CurrencyType::FishToken), 50);
    EXPECT_EQ(Owned(CurrencyType::Gem), 5);
    EXPECT_EQ(UserData::GetFromMain<UserProfileData>().GetGachaCounts(AvatarType::Skin),
              static_cast<int>(candidates.size()));
    RunFor(1);
    EXPECT_TRUE(FindShown("MessagePopup"));
}

TEST_F(RewardSystemTest, TheSameSavedStateDrawsTheSameItemOnEveryRun) {
    // The export is taken before the first draw. Loading it after a restart must bring the same
    // two skins in the same order, so nothing outside the saved state may influence a draw.
    const std::string before = UserData::ExportUserDataToByteArray(UserData::Main()).value();
    const std::string first = DrawSkin();
    const std::string second = DrawSkin();
    EXPECT_NE(first, second);

    RestartGame();
    UserData::OverwriteUserDataFromByteArray(before);
    // Shows that the overwrite really took the drawn skin away again; otherwise the repeated draw
    // would prove nothing.
    EXPECT_FALSE(Growth().HasSkin(first));
    EXPECT_EQ(DrawSkin(), first);
    EXPECT_EQ(DrawSkin(), second);
}

TEST_F(RewardSystemTest, ASpeedBoostIsShownInWholeMinutesAndSeconds) {
    BuffTable::Install({{"Short", BuffType::SpeedBoost, "UIAtlas[icon_speed_boost]", 1.5F, 90},
                        {"Long", BuffType::SpeedBoost, "UIAtlas[icon_speed_boost]", 1.5F, 180}});
    // 90 seconds are 1 minute and 30 seconds. 180 seconds leave no rest, so the format without
    // seconds is used.
    EXPECT_EQ(RewardSystem::GetRewardInfo(Reward(ItemType::Buff, "Short", 1)).AmountText,
              Translation::GetFormat("TimeFormat_MS", 1, "30"));
    EXPECT_EQ(RewardSystem::GetRewardInfo(Reward(ItemType::Buff, "Long", 1)).AmountText,
              Translation::GetFormat("TimeFormat_M", 3));
}

TEST_F(RewardSystemTest, AHeldBackAmountIsReleasedWhenItsFlightIsCutShort) {
    // No counter shows tickets.
    RewardSystem::ReceiveWithParticles(Reward(ItemType::Currency, "AdTicket", 3), RewardSystem::ScreenMiddle);
    // No time passes before this check, so the amount must be released within the call.
    EXPECT_EQ(Held("AdTicket"), 0);

    // The shop's own counters take the gems, and the shop closes while they fly. Another grant of gems that is still
    // held back keeps what it holds, also when the cut-short icons land later.
    const auto other = RewardResultExtension::Freeze({{ItemType::Currency, "Gem", 40, ""}});
    PopupManager::Open<ShopPopup>();
    RunFor(0.5);
    RewardSystem::ReceiveWithParticles(Reward(ItemType::Currency, "Gem", 100), RewardSystem::ScreenMiddle);
    RunFor(0.2);
    // The 40 of the other grant and the 100 in flight share one key.
    EXPECT_EQ(Held("Gem"), 140);
    PressKey(Key::Back);
    EXPECT_TRUE(RunUntil([] { return !PopupManager::IsAnyOpenPopup(); }));
    // Closing the shop releases just the 100 that were flying to it.
    EXPECT_EQ(Held("Gem"), 40);
    // Three seconds cover the late landing of the icons. If they melted their amount a second
    // time, it would come out of the other grant's 40.
    RunFor(3);
    EXPECT_EQ(Held("Gem"), 40);
    RewardResultExtension::Melt(other);

    // The main screen's counters take the cash, and the stage is loaded again while it flies.
    RewardSystem::ReceiveWithParticles(Reward(ItemType::Currency, "Cash", 100), RewardSystem::ScreenMiddle);
    RunFor(0.7);
    // Some cash must still be in flight here, or loading the stage would cut nothing short.
    EXPECT_GT(Held("Cash"), 0);
    GameManager::Instance()->LoadStage(Consts::DefaultStageId);
    EXPECT_TRUE(RunUntil([&] { return !FindShown("LoadingPanel"); }));
    EXPECT_EQ(Held("Cash"), 0);
    // The reload ends the flight, not the grant: the balance has the full 100.
    EXPECT_EQ(Owned(CurrencyType::Cash), 100);
}

} // namespace
} // namespace velmora
