/*
 * Derives foreign values from a played save, by walking its JSON, and checks that this build takes
 * them. `PlayedSave` makes the document that the tests start from, `AddForeignValues` lists one
 * change per entry, and `TextOf` turns a changed document back into the text of a save file. The
 * first test loads and rewrites each change without booting a game, the second boots the game on a
 * sample of them, and the cases at the end go through a full start, a write and a second start.
 * `ExpectInDomains` judges the written documents of the first test and of the cases.
 */
#include "engine/core/Base64.h"
#include "engine/core/Files.h"
#include "engine/render/Tilemap.h"
#include "game/save/AESUtils.h"
#include "game/save/SaveDomain.h"
#include "game/save/SaveMends.h"
#include "game/save/UserData.h"
#include "game/save/UserDataConverter.h"
#include "game/save/UserUnlockFootholdData.h"
#include "game/stage/AutoStageWallBuilder.h"
#include "game/stage/Stage.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/RoomTable.h"
#include "game/tables/UnitTable.h"
#include "support/game/GameTest.h"

#include <nlohmann/json.hpp>

#include <set>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

/// An integer beyond 64 bits, which no JSON value here holds, so it is put into the text in place of this one.
const std::string BeyondSixtyFourBits = "beyond-64-bits";
// 30 digits, where 2^64 has 20. `TextOf` writes it without quotes, so the loader meets a number
// and not a string.
const std::string BeyondSixtyFourBitsText = "123456789012345678901234567890";

/// What a later version or a hand may write that this build must take: one change at one key path of a played save.
struct Foreign {
    // Stands in the messages, and also steers a check: the first test compares it with "a whole
    // float for an integer", so that wording has to be the same in both places.
    std::string kind;
    // Names either a value of the played save, which is overwritten, or a new member, which is
    // added.
    std::string pointer;
    Json value;
    /// Whether the written save must hold `value` there again, as it was read.
    bool isKeptAsRead = false;
};

/// The maps of the save, whose keys are ids or choices rather than fields.
const std::set<std::string> Maps = {"Purchased",
                                    "DailyRewardsReceived",
                                    "DailyAdsWatched",
                                    "GachaCounts",
                                    "Currencies",
                                    "DailyMissions",
                                    "DailyMissionRewardReceived",
                                    "Skins",
                                    "Costumes",
                                    "SessionTimes",
                                    "RealTimes",
                                    "stageDataById",
                                    "userGuestRoomDatas",
                                    "userFacilityRoomDatas",
                                    "userRestrictedRoomDatas",
                                    "userUnlockFootholdDatas",
                                    "userStockFacilityStateDatas",
                                    "userUnitDatas",
                                    "userBillStackAmounts",
                                    "areasUnlocked",
                                    "idleEarningsUpgraded"};

// Matched by the last key alone, wherever it occurs. Integers under these keys get one later
// choice that must be written back as read, and not the values outside a range that other integers
// get.
const std::set<std::string> Choices = {"Language", "Status", "RoomDesignType", "ItemType"};
// The string fields that get a foreign value; other strings are left alone.
const std::set<std::string> Dates = {"CreateTime", "EndTime", "BeginTime"};

std::string Last(const std::string& pointer) {
    // "/a/b" gives "b". The root's pointer is empty: `rfind` gives `npos`, adding 1 wraps to 0,
    // and the result is the empty string. An array element gives its index, such as "0".
    return pointer.substr(pointer.rfind('/') + 1);
}

/// A copy of a record of a map under another id, which it names as its own.
Json RecordOf(Json record, const std::string& id) {
    // Some maps hold plain numbers, such as the currencies, and those are passed through
    // unchanged. A key that the record lacks is not added.
    for (const char* key : {"Id", "stageId"})
        if (record.is_object() && record.contains(key)) record[key] = id;
    return record;
}

/// Beyond it a float does not hold every whole number.
constexpr std::int64_t LargestExactFloat = std::int64_t{1} << 53;

/// Every kind of foreign value at every key path of the document.
void AddForeignValues(const Json& value, const std::string& pointer, std::vector<Foreign>& out) {
    // The order of the branches matters: a choice is also an integer, and an integer is also a
    // number, so the narrower test comes first. Booleans, nulls and strings that are not dates add
    // nothing.
    const std::string key = Last(pointer);
    if (value.is_object()) {
        if (!Maps.contains(key)) {
            // An object with fixed fields gets one more member, `{"a": [1, "b"]}`, which must come
            // back as read. An empty map adds nothing, as it has no record to copy.
            out.push_back({"an unknown field", pointer + "/LaterField", {{"a", {1, "b"}}}, true});
        } else if (!value.empty()) {
            // A later version's id, and one that differs from a known id only in its case.
            std::string lower = value.begin().key();
            // `std::tolower` is undefined for negative values, hence the `unsigned char`. A first
            // key that is already in lower case gives no second entry, as the loop skips an id
            // equal to it.
            std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
            for (const std::string& id : {std::string("Later_1"), lower})
                if (id != value.begin().key())
                    out.push_back({id == lower ? "an id in another case" : "an unknown id", pointer + "/" + id,
                                   RecordOf(value.begin().value(), id), true});
        }
        // Goes into maps and records alike. Fields are reached only through entries that the save
        // holds, which is why `PlayedSave` buys rooms and staff and leaves cash lying about.
        for (const auto& [member, element] : value.items()) AddForeignValues(element, pointer + "/" + member, out);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            AddForeignValues(value[i], fmt::format("{}/{}", pointer, i), out);
    } else if (value.is_number_integer() && Choices.contains(key)) {
        // No domain is given for it; 99 has to stand in the written save again.
        out.push_back({"a later version's choice", pointer, 99, true});
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        out.push_back({"above the domain", pointer, std::numeric_limits<std::int64_t>::max()});
        out.push_back({"below the domain", pointer, std::numeric_limits<std::int64_t>::min()});
        // For 5 this adds 5.5 and 5.0. The whole float must later come back as the integer it was
        // made from, which a larger number might not survive as a `double`.
        if (std::abs(number) < LargestExactFloat) {
            out.push_back({"a fraction for an integer", pointer, static_cast<double>(number) + 0.5});
            out.push_back({"a whole float for an integer", pointer, static_cast<double>(number)});
        }
        // A marker in the document, exchanged for the digits once the document is text.
        out.push_back({"an integer beyond 64 bits", pointer, BeyondSixtyFourBits});
    } else if (value.is_number()) {
        // Close to the ends of what a `double` holds, and still finite, so JSON can carry them.
        out.push_back({"above the domain", pointer, 1e308});
        out.push_back({"below the domain", pointer, -1e308});
    } else if (value.is_string() && Dates.contains(key)) {
        out.push_back({"a date that does not parse", pointer, "the day after tomorrow"});
    }
}

// Works on the dumped text because the number beyond 64 bits cannot be put into the document:
// `"TotalRewardAdsWatched":"beyond-64-bits"` becomes
// `"TotalRewardAdsWatched":123456789012345678901234567890`.
std::string TextOf(const Json& document) {
    std::string json = document.dump();
    const std::string quoted = Json(BeyondSixtyFourBits).dump();
    // Each search begins at the front again. The loop ends because the digits do not contain the
    // marker.
    for (auto at = json.find(quoted); at != std::string::npos; at = json.find(quoted))
        json.replace(at, quoted.size(), BeyondSixtyFourBitsText);
    return Base64::Encode(AESUtils::Encrypt(json));
}

// Reverses `TextOf`, except for the number beyond 64 bits, which the parser reads as a `double`.
Json DocumentOf(std::string_view text) {
    return Json::parse(AESUtils::Decrypt(Base64::Decode(text)));
}

/// Whether the stage's records show open what the pad opens.
bool IsOpen(const Json& stage, const FootholdRow& pad) {
    // A missing record counts as level 0. The `contains` test has to come first, since `[]` on a
    // constant document must not be used with a key that is missing.
    const auto levelOf = [&](const char* map, const std::string& id) {
        return stage[map].contains(id) ? stage[map][id]["Level"].get<int>() : 0;
    };
    // A pad stands for one level of a room, so a room at level 2 shows its pads for levels 1 and 2
    // as open and one for level 3 as not. The row does not say which of the three maps holds the
    // room, so each is tried.
    if (pad.FootholdType == FootholdType::Room) {
        const RoomRow& row = RoomTable::Instance().GetDataById(pad.LinkedId);
        return std::ranges::any_of(std::array{"userGuestRoomDatas", "userFacilityRoomDatas", "userRestrictedRoomDatas"},
                                   [&](const char* map) { return levelOf(map, row.RoomId) >= row.Level; });
    }
    if (pad.FootholdType == FootholdType::Unit) {
        const UnitRow& row = UnitTable::Instance().GetDataById(pad.LinkedId);
        return levelOf("userUnitDatas", row.UnitId) >= row.Level;
    }
    // Pads of another type are not judged by the records, so the caller asks no payment of them.
    return false;
}

/// The domains as the player meets them in the written file. Records whose ids the tables lack are as they were read.
void ExpectInDomains(const Json& document, const Foreign& foreign) {
    for (const auto& [stageId, stage] : document["stageDataById"].items()) {
        // Read ahead of the pads because their prices depend on it.
        const int prestige = stage["userStageLevelData"]["PrestigeCount"].get<int>();
        // A hotel that the tables lack has no domains to check against.
        if (!IsKnownId(IdTable::Stage, stageId)) continue;
        EXPECT_THAT(prestige, testing::AllOf(testing::Ge(0), testing::Le(Consts::MaxPrestigeCount))) << foreign.kind;
        for (const char* rooms : {"userGuestRoomDatas", "userFacilityRoomDatas", "userRestrictedRoomDatas"})
            for (const auto& [id, room] : stage[rooms].items())
                if (const auto top = RoomTable::Instance().GetMaxLevelByRoomId(stageId, id))
                    EXPECT_THAT(room["Level"].get<int>(), testing::AllOf(testing::Ge(0), testing::Le(*top)))
                        << foreign.kind << " at " << foreign.pointer << ": " << id;
        // The tables give no top level for an unknown id, and the record is then passed over; the
        // rooms above and the pads below are handled in the same way.
        for (const auto& [id, unit] : stage["userUnitDatas"].items())
            if (const auto top = UnitTable::Instance().GetMaxLevelByUnitId(stageId, id))
                EXPECT_THAT(unit["Level"].get<int>(), testing::AllOf(testing::Ge(0), testing::Le(*top)))
                    << foreign.kind << " at " << foreign.pointer << ": " << id;
        for (const auto& [id, pad] : stage["userUnlockFootholdDatas"].items())
            if (const auto price = UserUnlockFootholdData::PriceOf(stageId, id, prestige))
                EXPECT_THAT(pad["AmountPaid"].get<std::int64_t>(), testing::AllOf(testing::Ge(0), testing::Le(*price)))
                    << foreign.kind << " at " << foreign.pointer << ": " << id;
        // What is open was paid for.
        for (const FootholdRow* pad : FootholdTable::Instance().GetDatasByStageId(stageId))
            if (IsOpen(stage, *pad))
                EXPECT_EQ(
                    stage["userUnlockFootholdDatas"].value(Pointer("/" + pad->FootholdId + "/AmountPaid"), Json(0)),
                    UserUnlockFootholdData::PriceOf(stageId, pad->FootholdId, prestige))
                    << foreign.kind << " at " << foreign.pointer << ": " << pad->FootholdId;
        // The stock has one upper bound for all facilities, so entries with unknown ids are
        // checked here too.
        for (const auto& [id, stock] : stage["userStockFacilityStateDatas"].items())
            EXPECT_THAT(stock["CurrentAmount"].get<int>(),
                        testing::AllOf(testing::Ge(0), testing::Le(MostStockOfAFacility)))
                << foreign.kind << " at " << foreign.pointer;
        // `value()` throws for a hotel without a limit; unknown hotels have been skipped above.
        // The limit serves for the single bills and for the stacks.
        const std::int64_t mostLyingAbout = MostCashLyingAbout(stageId).value();
        // A bill must be worth more than 0, while a stack may stand at 0.
        for (const auto& bill : stage["looseBills"]) {
            EXPECT_THAT(bill["Amount"].get<std::int64_t>(), testing::AllOf(testing::Gt(0), testing::Le(mostLyingAbout)))
                << foreign.kind << " at " << foreign.pointer;
            for (const char* axis : {"X", "Y"})
                EXPECT_LE(std::abs(bill[axis].get<double>()), FloorReach) << foreign.kind << " at " << foreign.pointer;
        }
        for (const auto& [id, amount] : stage["userBillStackAmounts"].items())
            EXPECT_THAT(amount.get<std::int64_t>(), testing::AllOf(testing::Ge(0), testing::Le(mostLyingAbout)))
                << foreign.kind << " at " << foreign.pointer;
        // A hotel without a cash entry passes as 0. The type of the default decides how the number
        // is read, so it has to be 64 bits wide.
        EXPECT_GE(stage["userCurrencyData"]["Currencies"].value("Cash", std::int64_t{0}), 0) << foreign.kind;
        EXPECT_THAT(stage["playtimeSec"].get<double>(), testing::AllOf(testing::Ge(0), testing::Le(LongestPlaySeconds)))
            << foreign.kind;
    }
    // Currencies that this build does not know are included: they too must not be negative.
    for (const auto& [currency, amount] : document["userCurrencyData"]["Currencies"].items())
        EXPECT_GE(amount.get<std::int64_t>(), 0) << foreign.kind << " at " << foreign.pointer;
    EXPECT_THAT(document["userTimeData"]["PlaytimeSec"].get<double>(),
                testing::AllOf(testing::Ge(0), testing::Le(LongestPlaySeconds)))
        << foreign.kind;
    // The highest hotel has to name a record that the save really holds, or code that looks it up
    // would find none.
    EXPECT_TRUE(document["stageDataById"].contains(document["highestStageId"].get<std::string>())) << foreign.kind;
}

// Makes the played save and plays on from changed ones. The first save is made in the directory
// that the test begins with, and each `ExpectPlaysOn` moves on to a new one.
class ForeignSave : public GameTest {
protected:
    fs::path SaveFile() const { return options.dataDirectory / "UserData.json"; }

    /// Starts the game, in a data directory of its own, on the save, and plays a few seconds.
    void ExpectPlaysOn(const Json& save, const std::string& what) {
        options.dataDirectory = TempFolder() / fmt::format("player-{}", ++_players);
        // The save is written before the game starts in this directory, so the directory has to be
        // made here.
        fs::create_directories(options.dataDirectory);
        Files::Write(SaveFile(), TextOf(save));
        StartGame();
        // A failure leaves this method alone, not the test that called it: the remaining checks
        // here are skipped, and the caller goes on.
        ASSERT_NO_THROW(BootGame()) << what;
        // Either play time may lie at its end already.
        const auto played = [] {
            // The player's play time and the hotel's are added up, so that the sum still grows
            // while one of them stands at its limit, as after a play time of 1e308.
            return UserData::GetFromMain<UserTimeData>().PlaytimeSec() + UserData::Main().CurrentStage().PlaytimeSec();
        };
        const double playedBefore = played();
        RunFor(PlayedSeconds);
        // Only the beginning is compared, as a foreign value may move the player to another hotel.
        EXPECT_THAT(GetWorld().SceneAddress(), testing::StartsWith("Scenes/Stage_")) << what;
        EXPECT_FALSE(FindShown("LoadingPanel")) << what;
        // At least 4 of the 5 seconds must have been counted, so one running counter is enough.
        EXPECT_GE(played() - playedBefore, PlayedSeconds - 1) << what;
        EXPECT_GE(UserData::GetCurrencyProvider(CurrencyType::Cash).GetAmount(), 0) << what;
        ExpectEveryPadPriced(what);
        ExpectEveryBillOnTheFloor(what);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << what;
    }

    /// Where the player can reach them.
    static void ExpectEveryBillOnTheFloor(const std::string& what) {
        // Needs a booted hotel, as the floor comes from the stage that is standing. A bill passes
        // when the cell under it has a tile; no bills at all pass too.
        const Tilemap& floor = Stage::Instance()->WallBuilder().FloorTilemap();
        for (const LooseBill& bill : UserData::Main().CurrentStage().LooseBills())
            EXPECT_TRUE(floor.HasTile(floor.WorldToCell({bill.X, bill.Y})))
                << what << ": a bill at " << bill.X << ", " << bill.Y;
    }

    /// What walks the pad records, as the playtest's journal and cash audit do at every arrival, can price each.
    static void ExpectEveryPadPriced(const std::string& what) {
        // Covers all hotels of the save and not just the current one, together with pads whose ids
        // this build does not know.
        for (const auto& [stageId, stage] : UserData::Main().StageDataById())
            for (const UserUnlockFootholdData* pad : stage->GetUnlockFootholdDataList())
                EXPECT_NO_THROW(pad->IsAlreadyFullPaid()) << what << ": " << stageId << " " << pad->Id();
    }

    /// A player past the lesson in the first hotel, with rooms and staff bought there and the second hotel open, cash
    /// on the floor and in a stack, gems and a daily count.
    Json PlayedSave() {
        StartGame();
        // Done before the boot, so the written save holds records for two hotels.
        UserData::Main().UnlockStage(std::string(Consts::SecondStageId));
        BootPastTutorial();
        UserData::GetCurrencyProvider(CurrencyType::Gem).Earn(12);
        UserData::GetCurrencyProvider(CurrencyType::Cash).Earn(340);
        UserStageData& stage = UserData::Main().CurrentStage();
        // Two guest rooms, a toilet and a cleaner bought.
        for (const char* pad : {"Foothold_1", "Foothold_2", "Foothold_3", "Foothold_4"}) {
            UserUnlockFootholdData& record = stage.GetUnlockFootholdDataById(pad);
            // The whole remaining price is paid before the pad is unlocked, which keeps the rule
            // that `ExpectInDomains` checks: what is open was paid for.
            record.PayToFoothold(record.RemainingPrice());
            record.UnlockFoothold();
            // Gives the game time to act on the opened pad before the next one is paid.
            RunFor(3);
        }
        const Tilemap& floor = Stage::Instance()->WallBuilder().FloorTilemap();
        // The middle of a cell that has a floor tile, so the bill passes
        // `ExpectEveryBillOnTheFloor` as long as no change moves it.
        const Vec2 tip = floor.CellCenterToWorld(floor.Cells().front());
        stage.AddLooseBill(tip.x, tip.y, 7);
        // Together with the bill and the daily count, this puts entries into parts of the save
        // that would offer no values to change if they were empty.
        stage.SetBillStackAmount("BillStack_0", 90);
        UserData::GetFromMain<UserProfileData>().AddDailyAdsWatched("ShopProduct_DailyFishToken");
        RestartGame();
        // The file is read next; without the wait the read could come before the write has ended.
        UserData::WaitForWrites();
        return DocumentOf(Files::Read(SaveFile()));
    }

    // Long enough to tell a running game from a stuck one through the play time that it counts.
    static constexpr double PlayedSeconds = 5;

private:
    int _players = 0;
};

// Loads each change, writes it out and loads the result again. The first result must lie in its
// domains, and the second load must neither change nor mend anything, so one load is enough to
// settle a save.
TEST_F(ForeignSave, EveryKindOfForeignValueAtEveryKeyPathLoadsIntoItsDomainKeepsWhatItDoesNotKnowAndStaysSo) {
    const Json played = PlayedSave();
    {
        // What this build writes loads as it is.
        const SaveMends::Scope mends;
        // Loaded for its effect on the count alone. If the untouched save already needed a mend,
        // the checks in the loop below would say nothing about the foreign values.
        UserData::GetUserDataFromBytes(TextOf(played));
        EXPECT_EQ(mends.Count(), 0);
    }
    std::vector<Foreign> foreigns;
    // Starts at the root, whose pointer is the empty string.
    AddForeignValues(played, "", foreigns);
    std::set<std::string> paths;
    std::set<std::string> kinds;
    for (const Foreign& foreign : foreigns) {
        paths.insert(foreign.pointer);
        kinds.insert(foreign.kind);
        // A fresh copy each time, so a failure belongs to the one change that its message names.
        Json damaged = played;
        damaged[Pointer(foreign.pointer)] = foreign.value;

        std::string written;
        EXPECT_NO_THROW(written = UserData::Encrypt(*UserData::GetUserDataFromBytes(TextOf(damaged))))
            << foreign.kind << " at " << foreign.pointer;
        // Still empty only where the load or the write threw, which has been reported; there is no
        // document to check then.
        if (written.empty()) continue;
        const Json document = DocumentOf(written);
        ExpectInDomains(document, foreign);
        // A member that was dropped reads as null here, so it shows up as a difference instead of
        // an exception.
        if (foreign.isKeptAsRead)
            EXPECT_EQ(document.value(Pointer(foreign.pointer), Json()), foreign.value)
                << foreign.kind << " at " << foreign.pointer;
        // Writing 3.0 for 3 loses nothing, so the number must come back and not be replaced by a
        // default.
        if (foreign.kind == "a whole float for an integer")
            EXPECT_EQ(document[Pointer(foreign.pointer)], played[Pointer(foreign.pointer)]) << foreign.pointer;

        // Opened after the first load, so that the mends made there do not count against the
        // second.
        const SaveMends::Scope mends;
        EXPECT_EQ(DocumentOf(UserData::Encrypt(*UserData::GetUserDataFromBytes(written))), document)
            << foreign.kind << " at " << foreign.pointer;
        EXPECT_EQ(mends.Count(), 0) << "a second load mends " << foreign.kind << " at " << foreign.pointer;
    }
    std::printf("%zu foreign values of %zu kinds at %zu key paths\n", foreigns.size(), kinds.size(), paths.size());
    // Taken once after the loop, so an error here may come from any of the loads.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The first test does not boot the game on its changes; this one does, for some of the same list,
// to find values that load well and then stop play.
TEST_F(ForeignSave, ASampleOfThoseSavesPlaysOnFromAFullStart) {
    const Json played = PlayedSave();
    std::vector<Foreign> foreigns;
    AddForeignValues(played, "", foreigns);
    // Takes the entries 0, 37, 74 and so on. A small integer field adds five entries in a row, and
    // 37 is no multiple of 5, so within a run of such fields the sample moves from one kind to
    // another.
    constexpr std::size_t Step = 37;
    for (std::size_t i = 0; i < foreigns.size(); i += Step) {
        Json damaged = played;
        damaged[Pointer(foreigns[i].pointer)] = foreigns[i].value;
        ExpectPlaysOn(damaged, foreigns[i].kind + " at " + foreigns[i].pointer);
    }
}

/// One change of a played save, as a later version or a hand makes it.
struct Change {
    std::string pointer;
    Json value;
};

// A named set of changes that are made together on one played save. It must load, play on and be
// written back within its domains.
struct SaveCase {
    std::string what;
    // Made in order on a copy of the played save, adding a member where the path ends in a new
    // key.
    std::vector<Change> changes;
    /// What must show once the game plays on, such as a room that the save holds open.
    std::vector<std::string> shown = {};
    /// Key paths that the written save must hold true, such as an area that the game has opened.
    std::vector<std::string> trueOnceWritten = {};
};

// The prefix of the key paths below. It is filled when the program starts, so it has to be defined
// above `Cases`, which is built from it.
const std::string FirstHotel = "/stageDataById/Stage_001";

// Values that are legal JSON and far from what play produces. Emptying the pads uses
// `Json::object()`, since `{}` would give null. That case also needs the price of each open room
// and member of staff to be filled in again, because `ExpectInDomains` wants what is open to be
// paid for.
const SaveCase Cases[] = {
    {"a pad that a later version adds",
     {{FirstHotel + "/userUnlockFootholdDatas/Foothold_75", {{"Id", "Foothold_75"}, {"AmountPaid", 30}}}}},
    {"a daily mission that a later version adds",
     {{"/userQuestData/DailyMissions/Mission_Dance_1", 2},
      {"/userQuestData/DailyMissionRewardReceived/Mission_Dance_1", false}}},
    {"a stock far below 0",
     {{FirstHotel + "/userStockFacilityStateDatas/Toilet_0_Facility_0/CurrentAmount",
       std::numeric_limits<std::int64_t>::min()}}},
    {"a tip far off the floor",
     {{FirstHotel + "/looseBills", Json::parse(R"([{"Id": 1, "X": 1.5, "Y": -1e308, "Amount": 7}])")}}},
    {"a facility room far below level 0", {{FirstHotel + "/userFacilityRoomDatas/Toilet_0/Level", -1'000'000'000'000}}},
    {"a warehouse far below level 0",
     {{FirstHotel + "/userRestrictedRoomDatas/Warehouse_0/Level", -1'000'000'000'000}}},
    {"a member of staff far below level 0", {{FirstHotel + "/userUnitDatas/Cashier_0/Level", -1'000'000'000'000}}},
    {"a pad paid below 0", {{FirstHotel + "/userUnlockFootholdDatas/Foothold_1/AmountPaid", -500}}},
    {"bill stacks of 10^15 and 2^63-1, and a tip of 2^63-1",
     {{FirstHotel + "/userBillStackAmounts/BillStack_0", 1'000'000'000'000'000},
      {FirstHotel + "/userBillStackAmounts/BillStack_1", std::numeric_limits<std::int64_t>::max()},
      {FirstHotel + "/looseBills/0/Amount", std::numeric_limits<std::int64_t>::max()}}},
    {"the pads emptied", {{FirstHotel + "/userUnlockFootholdDatas", Json::object()}}},
    {"a room open whose pad and whose area's pad are unpaid",
     {{FirstHotel + "/userGuestRoomDatas/GuestRoom_3", {{"RoomDesignType", 1}, {"Id", "GuestRoom_3"}, {"Level", 1}}}},
     {"GuestRoom_3/Root"},
     {FirstHotel + "/areasUnlocked/Area_1"}},
    {"a prestige above the rooms and pads", {{FirstHotel + "/userStageLevelData/PrestigeCount", 1}}},
    {"a highest hotel without a record", {{"/highestStageId", "Stage_009"}}},
    {"a version that is no version", {{"/userProfileData/AppVersion", std::string(20'000, 'x')}}},
    {"a play time of 1e308", {{"/userTimeData/PlaytimeSec", 1e308}}},
    {"a fraction, a whole float and 1e30 where integers are kept",
     {{"/userGrowthData/AbilityLevel", 2.5},
      {"/userQuestData/TotalLoginDays", 3.0},
      {"/userQuestData/ContinuousLoginDays", 1e30}}},
    {"an integer beyond 64 bits", {{"/userProfileData/TotalRewardAdsWatched", BeyondSixtyFourBits}}},
    {"a date that does not parse", {{"/userTimeData/CreateTime", "someday"}}},
    {"unknown fields and entries",
     {{FirstHotel + "/LaterField", {{"a", 1}}},
      {"/userProfileData/DailyAdsWatched/Later_Product", 2},
      {"/userProfileData/DailyRewardsReceived/Later_Product", 1},
      {"/userCurrencyData/Currencies/Pearl", 5}}},
};

// GoogleTest finds this by its name and the namespace of `SaveCase`, so it has to stay beside the
// type. Without it a failed case is shown as raw bytes.
void PrintTo(const SaveCase& save, std::ostream* out) {
    *out << save.what;
}

// Joins the fixture to the parameter, so each case runs as a test of its own with a fresh fixture.
class ForeignSaveCase : public ForeignSave, public testing::WithParamInterface<SaveCase> {};

TEST_P(ForeignSaveCase, PlaysOnFromAFullStart) {
    Json damaged = PlayedSave();
    for (const Change& change : GetParam().changes) damaged[Pointer(change.pointer)] = change.value;
    // Starts and boots the game on the changed save in a new directory; `SaveFile()` points there
    // from here on.
    ExpectPlaysOn(damaged, GetParam().what);
    // Looked for while the world is still running, before the restart below.
    for (const std::string& path : GetParam().shown) EXPECT_TRUE(FindShown(path)) << GetParam().what << ": " << path;
    UserData::WaitForWrites();
    // The file that the running game wrote over the changed one, so it shows what play has made of
    // the change.
    const Json written = DocumentOf(Files::Read(SaveFile()));
    // Fills in the kind alone, for the messages; the pointer stays empty, as a case may change
    // several paths.
    ExpectInDomains(written, {GetParam().what});
    // A path that is missing reads as null, which does not equal true, so an area that was not
    // opened fails here.
    for (const std::string& pointer : GetParam().trueOnceWritten)
        EXPECT_EQ(written.value(Pointer(pointer), Json()), true) << GetParam().what << ": " << pointer;
    // A second start meets the save as the first one wrote it, and keeps no copy of it.
    RestartGame();
    RunFor(1);
    // The first start may have set aside a copy numbered 1 in this directory. A second copy would
    // mean that the save written by this build still needed a mend.
    EXPECT_FALSE(fs::exists(options.dataDirectory / "UserData.json.as-read-2")) << GetParam().what;
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << GetParam().what;
}

// Without this line the parametrised test above has no cases to run.
INSTANTIATE_TEST_SUITE_P(OfTheIssue, ForeignSaveCase, testing::ValuesIn(Cases));

} // namespace
} // namespace velmora
