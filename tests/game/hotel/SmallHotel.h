#pragma once

#include "game/hotel/facilities/Foothold.h"
#include "game/hotel/facilities/HotelCounter.h"
#include "game/hotel/money/UnlockFoothold.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/save/UserData.h"
#include "game/stage/Stage.h"
#include "support/WorldTest.h"

namespace velmora {

/// A lobby with three rooms beside it, made of the real templates. Only its pads' table rows are the test's own.
class SmallHotel : public WorldTest {
protected:
    // The pads. Each costs `PadPrice`, and only the second room's upgrade waits for another.
    static constexpr const char* SecondRoomPad = "Foothold_1";
    static constexpr const char* VipRoomPad = "Foothold_2";
    static constexpr const char* CleanerPad = "Foothold_3";
    static constexpr const char* FirstCashierPad = "Foothold_4";
    static constexpr const char* SecondCashierPad = "Foothold_5";
    static constexpr const char* FirstRoomUpgradePad = "Foothold_6";
    static constexpr const char* SecondRoomUpgradePad = "Foothold_7";
    static constexpr const char* CleanerUpgradePad = "Foothold_8";
    static constexpr std::int64_t PadPrice = 100;

    /// The scene's start: the hotel's shell, the player and the counter. A scene goes on with more children.
    static const char* const Lobby;

    SmallHotel();

    /// Builds the scene on the save as it is, in place of the one before.
    void OpenHotel();
    /// Leaves the game with a save, and starts it again.
    void QuitAndReturn();

    static Stage& TheStage() { return *Stage::Instance(); }
    template <class T>
    static T& The(std::string_view id = {}) {
        return *TheStage().TryGetStageDriven<T>(id);
    }
    static GuestRoom& RoomNo(int number) { return The<GuestRoom>("GuestRoom_" + std::to_string(number)); }
    static std::vector<Ref<GuestUnit>> Guests();
    static CurrencyProvider Cash() { return UserData::GetCurrencyProvider(CurrencyType::Cash); }

    /// Settles a pad without the player: in the save alone, or with its announcement.
    static void MarkPaid(std::string_view pad);
    static void Buy(std::string_view pad);

    static void PutPlayerAt(const Transform& place);
    static void PutPlayerAside();
    /// Stands at the counter until a guest has been given the room, and steps aside.
    Ref<GuestUnit> ReceiveGuestInto(GuestRoom& room);

    /// Where a cat's drawn feet may stand on a patch of floor drawn as the diamond that fills `drawn`: its middle, and
    /// just inside each of its corners and the middle of each of its sides.
    static std::vector<Vec2> PointsOnTheDrawnFloor(const Rect& drawn);
    /// Where the pad's floor is drawn.
    static Rect DrawnFloorOf(const Foothold& pad);
    /// Those, and where a cat stands just in front of it with its legs drawn over its front corner and its front sides.
    static std::vector<Vec2> PointsWhereACatIsDrawnOn(const Rect& drawn);

    /// What the bills that lie or fly about are worth.
    static std::int64_t CashInBills();

    static void InstallTables();
};

} // namespace velmora
