// Each hotel with every pad paid, guests coming and going and the staff at work, as a player sees it at the end.

#include "game/hotel/facilities/FacilityRoom.h"
#include "game/hotel/facilities/HotelCounter.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/money/UnlockFoothold.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/save/UserData.h"
#include "game/stage/MainCamera.h"
#include "game/stage/Stage.h"
#include "game/widgets/PopupBase.h"
#include "game/widgets/PopupManager.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

class FinishedHotelPicture : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// Long enough for the first guests to have slept, eaten and gone on to the facilities.
    static constexpr double WorkingTime = 120;
    static constexpr int StepsPerPad = 10;
    static constexpr double CameraTourTime = 600;

    const std::string& stageId = GetParam();

    void Enter() {
        BootPastTutorial();
        EnterHotel(stageId);
    }

    /// Pays the pads in their planned order, as a player would, giving each new guest room design in turn.
    void PayEveryPad() {
        int design = 0;
        constexpr GuestRoomDesignType designs[]{GuestRoomDesignType::NormalA, GuestRoomDesignType::NormalB,
                                                GuestRoomDesignType::Special};
        while (true) {
            const auto offered = Stage::Instance()->GetUnlockableFootholds();
            if (offered.empty()) return;
            auto& record = Stage::Instance()->Record().GetUnlockFootholdDataById(offered.front()->IdTag().Name);
            record.PayToFoothold(record.Price());
            record.UnlockFoothold();
            for (int step = 0; step < StepsPerPad; ++step) {
                GetWorld().Step(0.1);
                for (const auto& room : Stage::Instance()->GetComponentsInChildren<GuestRoom>())
                    if (room->UserRoomData().IsInLevelUpProgress())
                        room->UserRoomData().SetRoomDesignType(designs[design++ % std::size(designs)]);
                CloseEveryPopup();
                ReleaseTheCamera();
            }
        }
    }

    /// The design popups that were closed by force never handed the camera back to the player, and a room may have had
    /// one for each level.
    static void ReleaseTheCamera() {
        for (int level = 0; level < Consts::RoomMaxLevel; ++level)
            for (const auto& room : Stage::Instance()->GetComponentsInChildren<GuestRoom>())
                MainCamera::Instance()->Leave(room->FocusTransform());
    }

    static void CloseEveryPopup() {
        for (const auto& popup : PopupManager::Instance()->GetComponentsInChildren<PopupBase>())
            PopupManager::Release(*popup);
    }
};

INSTANTIATE_TEST_SUITE_P(, FinishedHotelPicture, testing::Values("Stage_001", "Stage_002", "Stage_003", "Stage_004"),
                         [](const auto& info) { return info.param; });

TEST_P(FinishedHotelPicture, EveryPadPaidAndTheHotelAtWork) {
    Enter();
    PayEveryPad();
    for (double waited = 0; waited < WorkingTime; waited += 1) {
        RunFor(1);
        CloseEveryPopup();
    }
    EXPECT_FALSE(Stage::Instance()->GetComponentsInChildren<GuestUnit>().empty());
    // With the staff at work, every room has served someone by now.
    for (const auto& room : Stage::Instance()->GetComponentsInChildren<FacilityRoom>())
        EXPECT_GT(room->Object().GetComponentInChildren<BillStack>()->TotalAmount(), 0) << room->IdTag().Name;
    // The camera has shown each thing that opened, and then follows the player: from the counter it sees the line,
    // the cashiers and the rooms around the lobby.
    ASSERT_TRUE(RunUntil([] { return !MainCamera::Instance()->IsFocusing(); }, CameraTourTime));
    const HotelCounter& counter = *Stage::Instance()->TryGetStageDriven<HotelCounter>();
    Stage::Instance()->GetComponentInChildren<PlayerUnit>()->GetTransform().SetPosition(
        counter.GetWorkFoothold().GetTransform().Position2D());
    RunFor(2);
    Screenshot("finished_" + stageId);
}

} // namespace
} // namespace velmora
