#pragma once

#include "engine/core/Format.h"
#include "game/foundation/CommonExtends.h"
#include "game/foundation/Consts.h"
#include "game/progression/FreezeContainer.h"
#include "game/save/UserData.h"
#include "game/screens/level_up/StageLevelUpPopup.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/RoomTable.h"
#include "game/widgets/CurrencyDisplay.h"
#include "game/widgets/ExpDisplay.h"
#include "game/widgets/PopupManager.h"
#include "support/game/GameTest.h"

namespace velmora {

/// The real game, played by someone who has paid the first hotel's pads up to a point and been through the tutorial.
class ScreenTest : public GameTest {
protected:
    // A restart must find what was done just before it.
    ScreenTest() { options.minSaveIntervalSec = 0; }

    static UserQuestData& Quests() { return UserData::GetFromMain<UserQuestData>(); }
    static std::int64_t Owned(CurrencyType type) { return UserData::GetCurrencyProvider(type).GetAmount(); }
    static void Give(CurrencyType type, std::int64_t amount) { UserData::GetCurrencyProvider(type).Earn(amount); }
    static std::map<CurrencyType, std::int64_t> Wallet() {
        std::map<CurrencyType, std::int64_t> wallet;
        for (const auto type : {CurrencyType::Cash, CurrencyType::Gem, CurrencyType::FishToken, CurrencyType::AdTicket})
            wallet[type] = Owned(type);
        return wallet;
    }
    /// The currencies among the rewards, by how much.
    static std::map<CurrencyType, std::int64_t> CurrenciesOf(std::span<const Reward> rewards) {
        std::map<CurrencyType, std::int64_t> amounts;
        for (const Reward& reward : rewards) {
            CurrencyType type{};
            if (reward.ItemType == ItemType::Currency && boost::describe::enum_from_string(reward.ItemId.c_str(), type))
                amounts[type] += reward.ItemAmount;
        }
        return amounts;
    }
    static void SetOwned(CurrencyType type, std::int64_t amount) {
        const CurrencyProvider purse = UserData::GetCurrencyProvider(type);
        if (purse.GetAmount() > amount) purse.Consume(purse.GetAmount() - amount);
        Give(type, amount - purse.GetAmount());
    }

    /// Pays the pads of the first hotel in their order, up to and including this one (all of them when it is empty),
    /// before the game boots.
    void StartAfterPad(std::string_view lastPadId = Consts::SecondFeaturesUnlockFootholdId) {
        StartGame();
        // Asking for a review would cover the screen at any moment.
        UserData::GetFromMain<UserProfileData>().SetIsWrittenReview(true);
        PayPads(UserData::Main().CurrentStage(), lastPadId);
    }

    static void PayPads(UserStageData& stage, std::string_view lastPadId = {}) {
        for (const FootholdRow& pad : FootholdTable::Instance()) {
            if (pad.StageId != stage.StageId()) continue;
            stage.GetUnlockFootholdDataById(pad.FootholdId).PayToFoothold(pad.Price);
            if (pad.FootholdType == FootholdType::Room)
                OpenRoom(stage, RoomTable::Instance().GetDataById(pad.LinkedId));
            if (pad.FootholdId == lastPadId) break;
        }
    }

    /// Boots and waits until the hotel is shown.
    void BootToHotel() {
        BootPastTutorial();
        ASSERT_TRUE(RunUntil([&] { return !FindShown("LoadingPanel"); }));
    }

    /// Lets the hotel run, claiming each stage level as it comes, since its popup would hold up everything else.
    void PlayOn(double seconds) {
        for (double played = 0; played < seconds; played += LevelUpCheckInterval) {
            RunFor(LevelUpCheckInterval);
            if (PopupManager::IsOpen<StageLevelUpPopup>() && FindShown("StageLevelUpPopup/Claim"))
                TapOn("StageLevelUpPopup/Claim");
        }
    }

    /// Answers what the start brought up (level-ups, the login reward, idle earnings) as a player keen to play would.
    void DismissPopups() {
        for (int answers = 0; answers < MaxAnswers; ++answers) {
            RunFor(1.5);
            if (!PopupManager::IsAnyOpenPopup()) return;
            const std::string name = PopupManager::OpenPopups().back()->Object().Name();
            if (FindShown(name + "/Claim"))
                TapOn(name + "/Claim");
            else
                PressKey(Key::Back);
        }
        FAIL() << "The popups keep coming";
    }

    static constexpr int MaxAnswers = 10;
    static constexpr double LevelUpCheckInterval = 0.5;

    template <class Popup>
    [[nodiscard]] bool IsOpen() const {
        return PopupManager::IsOpen<Popup>();
    }

    /// Runs for so long and counts how often the popup opened.
    template <class Popup>
    int CountOpenings(double seconds) {
        int openings = 0;
        bool wasOpen = IsOpen<Popup>();
        for (double elapsed = 0; elapsed < seconds; elapsed += FrameTime) {
            Step();
            if (std::exchange(wasOpen, IsOpen<Popup>()) != wasOpen && wasOpen) ++openings;
        }
        return openings;
    }

    /// Once the icons have landed nothing is held back, and every counter on the screen shows what is saved.
    void ExpectSettled() {
        RunFor(4);
        for (const auto type :
             {CurrencyType::Cash, CurrencyType::Gem, CurrencyType::FishToken, CurrencyType::AdTicket}) {
            const std::string stageId = UserData::Main().CurrentStageId();
            const std::string key = FreezeContainer::GetKey(ItemType::Currency, FormatValue(type), stageId);
            EXPECT_EQ(FreezeContainer::GetFrozenAmount(key), 0) << FormatValue(type);
        }
        for (const Ref<CurrencyDisplay>& display : GetWorld().Root().GetComponentsInChildren<CurrencyDisplay>()) {
            const CurrencyDisplay& counter = *display;
            if (!counter.Object().IsActive() || typeid(counter) == typeid(ExpDisplay)) continue;
            EXPECT_EQ(display->GetCurrentAmount(), display->SavedAmount()) << display->Object().Path();
            EXPECT_EQ(display->ShownText(), CommonExtends::GetLetterFormattedNumber(display->SavedAmount()))
                << display->Object().Path();
        }
    }

private:
    static void OpenRoom(UserStageData& stage, const RoomRow& row) {
        if (row.RoomCategory != Consts::GuestRoomCategory) return;
        UserGuestRoomData& room = stage.GetOrCreateGuestRoomData(row.RoomId, row.RoomCategory);
        room.SetLevel(row.Level);
        // A room without its design would ask for one.
        room.SetRoomDesignType(row.Level == 2 ? GuestRoomDesignType::NormalB : GuestRoomDesignType::NormalA);
        stage.GetFromStage<UserStageLevelData>().AddExp(room.GetLevelUpExp());
    }
};

} // namespace velmora
