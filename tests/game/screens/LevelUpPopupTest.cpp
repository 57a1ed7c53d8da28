/*
 * Brings a guest room and the hotel itself to their next level in a running stage and checks the
 * popups that open. The tests write to the stage's records or call the stage directly to reach the
 * threshold, then let time run until the popup appears. From there they answer by taps and compare
 * experience, design and cash with the values from before.
 */
#include "game/hotel/rooms/GuestRoom.h"
#include "game/save/UserData.h"
#include "game/screens/level_up/RoomLevelUpPopup.h"
#include "game/screens/level_up/StageLevelUpPopup.h"
#include "game/stage/MainCamera.h"
#include "game/stage/Stage.h"
#include "game/tables/RoomInfoTable.h"
#include "game/widgets/PopupManager.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

/// The first hotel, past the lessons, where a room or the hotel goes up a level.
class LevelUpPopupTest : public GameTest {
protected:
    LevelUpPopupTest() {
        BootPastTutorial();
        // ASSERT cannot be used in a constructor, so a failure here is reported but the test body
        // still runs.
        EXPECT_TRUE(RunUntil([&] { return !FindShown("LoadingPanel") && !PopupManager::IsAnyOpenPopup(); }));
    }

    static Stage& TheStage() { return *Stage::Instance(); }
    static UserStageLevelData& Levels() { return TheStage().Record().GetFromStage<UserStageLevelData>(); }
    static GuestRoom& FirstRoom() { return *TheStage().TryGetStageDriven<GuestRoom>("GuestRoom_0"); }

    // Works on the save record alone, with no walk to the pad: the full price is paid in first,
    // then the pad is unlocked.
    static void Buy(std::string_view pad) {
        auto& record = TheStage().Record().GetUnlockFootholdDataById(pad);
        record.PayToFoothold(record.Price());
        record.UnlockFoothold();
    }
};

TEST_F(LevelUpPopupTest, OnlyAChosenDesignClosesTheRoomLevelUpPopup) {
    for (const char* pad : {"Foothold_1", "Foothold_2", "Foothold_3", "Foothold_4"}) Buy(pad);
    // Gives the stage time to take in the first four pads before the fifth, which brings up the
    // popup.
    RunFor(8);
    Buy("Foothold_5");
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsOpen<RoomLevelUpPopup>(); }, 15));
    RunFor(1);
    // Read while the popup is open, since the room's experience is credited only with the choice
    // of a design.
    const int expBefore = Levels().Exp();

    PressKey(Key::Back);
    Tap(Vec2(GetWorld().ScreenSize()) / 2.0F);
    RunFor(1);
    EXPECT_TRUE(PopupManager::IsOpen<RoomLevelUpPopup>());
    EXPECT_EQ(FirstRoom().UserRoomData().RoomDesignType(), GuestRoomDesignType::None);

    TapOn("RoomLevelUpPopup/NormalB/Select");
    ASSERT_TRUE(RunUntil([] { return !PopupManager::IsOpen<RoomLevelUpPopup>(); }, 3));
    EXPECT_EQ(FirstRoom().UserRoomData().RoomDesignType(), GuestRoomDesignType::NormalB);
    // The experience depends on the design as well as on the level, so the row is the one for
    // level 2 with the design just tapped.
    const auto* row =
        RoomInfoTable::Instance().GetDataByIdLevelAndRoomType("Stage_001", 2, GuestRoomDesignType::NormalB);
    EXPECT_EQ(Levels().Exp(), expBefore + row->Exp);
    EXPECT_TRUE(RunUntil([] { return !MainCamera::Instance()->IsFocusing(); }, 10));
}

TEST_F(LevelUpPopupTest, TheRoomServicePointOpensTheLevelItCrossesWithItsRewards) {
    const auto cash = [] { return UserData::GetCurrencyProvider(CurrencyType::Cash).GetAmount(); };
    // Leaves the level two points short. With 10 needed and 3 owned it adds 5, which gives 8; the
    // first service then makes 9 and the second reaches 10.
    Levels().AddExp(Levels().MaxExp() - Levels().Exp() - 2);
    const int level = Levels().Level();

    TheStage().FulfillRoomService({}, {});
    RunFor(1);
    EXPECT_FALSE(PopupManager::IsOpen<StageLevelUpPopup>()) << "the point falls short of the level";

    const std::int64_t cashBefore = cash();
    TheStage().FulfillRoomService({}, {});
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsOpen<StageLevelUpPopup>(); }, 3));
    EXPECT_EQ(Levels().Level(), level + 1);
    // The flag stays set while the popup waits and clears only some time after the claim.
    EXPECT_TRUE(Levels().IsInLevelUpProgress);
    TapOn("StageLevelUpPopup/Claim");
    EXPECT_TRUE(RunUntil([] { return !Levels().IsInLevelUpProgress; }, 5));
    EXPECT_GT(cash(), cashBefore);
}

} // namespace
} // namespace velmora
