/*
 * Sets up the small hotel that the tests play in, and gives them shortcuts for moving the player,
 * settling pads and restarting. Table rows and the save, kept in a temporary folder, must be in
 * place before the scene is built from its text, which the constructor and QuitAndReturn both see
 * to. Rooms, units and pads in the scene find their rows by id, so the scene text and
 * InstallTables have to be changed together.
 */
#include "SmallHotel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Translation.h"
#include "game/hotel/money/Bill.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/RoomTable.h"
#include "game/tables/UnitTable.h"

namespace velmora {
namespace {

// Continues the list of children that Lobby leaves open, so its leading line break and its
// indentation must fit the end of that text. Foothold_1 and Foothold_7 share a cell on purpose of
// the tests: whoever has paid for the second room is already standing on its upgrade pad.
constexpr char Rooms[] = R"(
  - { template: Prefabs/Hotel/Shell/Corridor, with: { area: Area_0, cells: [[11, 2, 15, 3]] } }
  - template: Prefabs/Hotel/Rooms/GuestRoom
    cell: [12, 5]
    with: { stage: Stage_001, id: GuestRoom_0, area: Area_0, upgrades: [Foothold_6] }
  - template: Prefabs/Hotel/Rooms/GuestRoom
    cell: [17, 5]
    with: { stage: Stage_001, id: GuestRoom_1, area: Area_0, pad: Foothold_1, upgrades: [Foothold_7] }
  - template: Prefabs/Hotel/Rooms/GuestRoom
    cell: [22, 5]
    with: { stage: Stage_001, id: GuestRoom_2, area: Area_1, pad: Foothold_2, look: vip, use: FramedBed }
  - template: Prefabs/Hotel/Units/Cleaner
    cell: [16.5, 4]
    with: { id: Cleaner_0, area: Area_0, pad: Foothold_3, upgrades: [Foothold_8] }
  - { template: Prefabs/Hotel/Pads/VipPad, cell: [8, 1], with: { room: GuestRoom_2 } }
  - { template: Prefabs/Hotel/Pads/UnlockPad, cell: [19, 3.5], with: { id: Foothold_1 } }
  - { template: Prefabs/Hotel/Pads/UnlockPad, cell: [24, 3.5], with: { id: Foothold_2, level: 2 } }
  - { template: Prefabs/Hotel/Pads/UnlockPad, cell: [16.5, 3.5], with: { id: Foothold_3 } }
  - { template: Prefabs/Hotel/Pads/UnlockPad, cell: [1, 7.8], with: { id: Foothold_4 } }
  - { template: Prefabs/Hotel/Pads/UnlockPad, cell: [1, 4], with: { id: Foothold_5 } }
  - { template: Prefabs/Hotel/Pads/UnlockPad, cell: [14, 3.5], with: { id: Foothold_6 } }
  - { template: Prefabs/Hotel/Pads/UnlockPad, cell: [19, 3.5], with: { id: Foothold_7 } }
  - { template: Prefabs/Hotel/Pads/UnlockPad, cell: [1, 1], with: { id: Foothold_8 } }
  - { name: Aside, cell: [9.5, 8] }
)";

} // namespace

// Ends inside the list of children and without a line break, so any text appended to it has to
// begin with one.
const char* const SmallHotel::Lobby = R"(
template: Prefabs/Hotel/Shell/Hotel
with: { stage: Stage_001 }
children:
  - { template: Prefabs/Hotel/Units/Player, cell: [8, 5] }
  - template: Prefabs/Hotel/Rooms/Counter
    cell: [4, 6.6]
    with: { stage: Stage_001, pad0: Foothold_4, pad1: Foothold_5, pad2: Foothold_9 })";

SmallHotel::SmallHotel() {
    InstallTables();
    UserData::UseDataDirectory(TempFolder());
    UserData::LoadData();
}

// A pad's number is also the id of the room or unit row that it pays for: Foothold_7 leads to row
// 7, which is GuestRoom_1 at level 2. Row 0 has no pad, as the numbers begin at 1, and so the
// first room is open from the start.
void SmallHotel::InstallTables() {
    const std::vector<RoomRow> rooms{{"1", "Stage_001", "GuestRoom_1", "GuestRoom", 1},
                                     {"2", "Stage_001", "GuestRoom_2", "GuestRoom", 1},
                                     {"6", "Stage_001", "GuestRoom_0", "GuestRoom", 2},
                                     {"7", "Stage_001", "GuestRoom_1", "GuestRoom", 2},
                                     {"0", "Stage_001", "GuestRoom_0", "GuestRoom", 1}};
    std::vector<FootholdRow> pads;
    for (int number = 1; number <= 25; ++number) {
        const std::string id = std::to_string(number);
        // True for 1, 2, 6 and 7. The remaining numbers count as units, including those from 9 on,
        // which have no row in either table.
        const bool isRoom = std::ranges::count(rooms, id, &RoomRow::Id) > 0;
        pads.push_back(
            {id, "Stage_001", "Foothold_" + id, "", PadPrice, isRoom ? FootholdType::Room : FootholdType::Unit, id});
    }
    // Index 6 is Foothold_7, the second room's upgrade, which must not be on offer before that
    // room is open.
    pads[6].ConditionType1 = ConditionType::UnlockFoothold;
    pads[6].UnlockId1 = SecondRoomPad;

    FootholdTable::Install(pads);
    RoomTable::Install(rooms);
    UnitTable::Install({{"3", "Stage_001", "Cleaner_0", "Cleaner", 1},
                        {"4", "Stage_001", "Cashier_0", "Cashier", 1},
                        {"5", "Stage_001", "Cashier_1", "Cashier", 1},
                        {"8", "Stage_001", "Cleaner_0", "Cleaner", 2}});
}

void SmallHotel::OpenHotel() {
    Translation::SetLocale(Translation::ISOCode::Default);
    // There is no store here to ask for a review.
    UserData::GetFromMain<UserProfileData>().SetIsWrittenReview(true);
    Place(std::string(Lobby) + Rooms);
    Step(5);
}

void SmallHotel::QuitAndReturn() {
    UserData::SaveData();
    // Comes between saving and loading, so that what the new scene shows was read back from the
    // save and not left over in memory.
    RestartWorld();
    // Also replaces any rows that a test has installed itself.
    InstallTables();
    UserData::UseDataDirectory(TempFolder());
    UserData::LoadData();
    OpenHotel();
}

std::vector<Ref<GuestUnit>> SmallHotel::Guests() {
    return TheStage().GetComponentsInChildren<GuestUnit>();
}

// Pays the whole price into the save's record and announces nothing, so it is meant for use before
// OpenHotel.
void SmallHotel::MarkPaid(std::string_view pad) {
    UserData::Main().CurrentStage().GetUnlockFootholdDataById(pad).PayToFoothold(PadPrice);
}

void SmallHotel::Buy(std::string_view pad) {
    MarkPaid(pad);
    // Goes through the record of the running stage, so a scene must already be placed.
    TheStage().Record().GetUnlockFootholdDataById(pad).UnlockFoothold();
}

void SmallHotel::PutPlayerAt(const Transform& place) {
    // Sets the position at once, without a walk there, so nothing on the way is touched.
    The<PlayerUnit>().GetTransform().SetPosition(place.Position2D());
}

void SmallHotel::PutPlayerAside() {
    PutPlayerAt(TheStage().Object().Find("Aside")->GetTransform());
}

Ref<GuestUnit> SmallHotel::ReceiveGuestInto(GuestRoom& room) {
    PutPlayerAt(The<HotelCounter>().GetWorkFoothold().GetTransform());
    // A guest can own the room while still queuing, so being assigned is asked for as well.
    // ASSERT_TRUE cannot be used in a function that returns a value, so after a timeout the test
    // goes on with whatever owner the room has, perhaps none.
    EXPECT_TRUE(RunUntil([&] { return room.OwnerUnit() && room.OwnerUnit()->IsAssigned(); }, 30));
    PutPlayerAside();
    return room.OwnerUnit();
}

namespace {

/// The front corner and the middles of the front sides, then the rest, of a diamond whose corners are at its half
/// sizes.
constexpr std::array DiamondPoints{Vec2(0, -1), Vec2(-0.5F, -0.5F), Vec2(0.5F, -0.5F), Vec2(-1, 0), Vec2(1, 0),
                                   Vec2(0, 1),  Vec2(-0.5F, 0.5F),  Vec2(0.5F, 0.5F),  Vec2(0, 0)};
// Counts the leading entries of DiamondPoints that lie on the front, so the order of that array
// matters.
constexpr std::size_t FrontPointCount = 3;

} // namespace

std::vector<Vec2> SmallHotel::PointsOnTheDrawnFloor(const Rect& drawn) {
    // The drawn corners are rounded.
    constexpr float Inside = 0.9F;
    std::vector<Vec2> points;
    // Scales each point by half the size and then by 0.9. On a floor of 2 by 1 around the origin,
    // the front corner comes to (0, -0.45) and the left front side's middle to (-0.45, -0.225).
    for (const Vec2 point : DiamondPoints) points.push_back(drawn.Center() + point * drawn.Size() / 2.0F * Inside);
    return points;
}

Rect SmallHotel::DrawnFloorOf(const Foothold& pad) {
    // An unlock pad draws its floor on its canvas, the others with a sprite.
    if (const Ref<Image> ground = pad.GetCanvas().Object().GetComponentInChildren<Image>())
        return ground->GetComponent<RectTransform>()->WorldRect();
    return *pad.GetCanvas().Object().GetComponentInChildren<SpriteRenderer>()->Bounds();
}

std::vector<Vec2> SmallHotel::PointsWhereACatIsDrawnOn(const Rect& drawn) {
    // The height of a cat's legs as drawn above the point where it stands.
    constexpr Vec2 Legs{0, 0.15F};
    std::vector<Vec2> points = PointsOnTheDrawnFloor(drawn);
    // Adds the three front points again, 0.15 lower, so that the legs and not the feet fall on the
    // floor. That makes twelve points in all.
    for (std::size_t i = 0; i < FrontPointCount; ++i) points.push_back(points[i] - Legs);
    return points;
}

// Adds up the bills' own amounts, so a merged bill counts in full and a stage without bills gives
// 0.
std::int64_t SmallHotel::CashInBills() {
    std::int64_t total = 0;
    for (const Ref<Bill>& bill : TheStage().GetComponentsInChildren<Bill>()) total += bill->GetBillData().Amount;
    return total;
}

} // namespace velmora
