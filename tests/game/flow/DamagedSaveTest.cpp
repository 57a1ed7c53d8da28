/*
 * Plays a save, puts bad values into its JSON, starts the game on the result and checks one of two
 * outcomes. A row of `BadSaves` that names a mend goes to `ExpectPlaysOn`, which wants the value
 * mended or kept and the game running; a row without one goes to `ExpectTheBackup`. `PlayAndQuit`
 * has to come first, since it leaves the save to damage and the backup to fall back on. The rows
 * each get a data directory of their own, because the copies that the game sets aside are looked
 * for under the number 1. The last test covers a hotel that loads well and fails when it is
 * entered.
 */
#include "engine/core/Base64.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Files.h"
#include "game/foundation/ServerTime.h"
#include "game/save/AESUtils.h"
#include "game/save/UserData.h"
#include "game/save/UserDataConverter.h"
#include "game/tables/StageInfoTable.h"
#include "support/game/GameTest.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// A value that the game takes as the server's now, whatever it was.
const Json Now = "now";

// One assignment at a JSON pointer, carried out by `Apply`. The last key need not exist yet:
// assigning to it adds the member.
struct Patch {
    std::string pointer;
    // Ignored where `copiedFrom` is set, so those rows pass `{}` here.
    Json value;
    /// Where in the document the value is copied from, in place of `value`.
    std::string copiedFrom;
};

/// A save that reads well and holds values that the game cannot run as they are.
struct BadSave {
    // Names the row in the messages of failed checks.
    std::string what;
    // Applied in order, so that a later patch can change what an earlier one has put in: the fifth
    // hotel is copied first and gets its own `stageId` after that.
    std::vector<Patch> bad;
    /// What the game makes of it; none where it takes the damaged-save path.
    std::optional<Patch> mended;
    // The scene expected after the boot, without its "Scenes/" prefix. It differs from the default
    // where the current hotel itself is bad and the player is moved to another.
    std::string playsIn = "Stage_001";
    /// What else the game makes of it: the pads of what is open count as paid.
    std::vector<Patch> alsoMended = {};
};

/// The pad of the first hotel, paid in full at its price.
Patch Paid(const std::string& pad, std::int64_t price) {
    // Replaces the whole pad record, or adds it where the save has none. `Paid("Foothold_5", 100)`
    // puts `{"Id": "Foothold_5", "AmountPaid": 100}` at the pad's key. `ordered_json` compares
    // members in their order, so `Id` has to stay in front of `AmountPaid`.
    return {"/stageDataById/Stage_001/userUnlockFootholdDatas/" + pad, {{"Id", pad}, {"AmountPaid", price}}};
}

// Marks the player whom the backup must bring back: `PlayAndQuit` earns this many and
// `ExpectTheBackup` wants exactly this many. `Earn` adds to what is there, so the check holds only
// while the player has no gems from elsewhere.
constexpr std::int64_t Gems = 77;

/// The same, written by a version that is later than this one.
BadSave Later(BadSave save) {
    save.what = "a later version's save with " + save.what;
    // `ExpectPlaysOn` expects this build's version to be written back. That alone makes the
    // expected document differ from the damaged one, so a copy of the save as read is expected
    // even where the bad value itself is kept.
    save.bad.insert(save.bad.begin(), Patch{"/userProfileData/AppVersion", "99.0.0"});
    return save;
}

// The key path of a hotel record that the played save lacks; the row that uses it fills it with a
// copy of the second hotel.
const std::string FifthHotel = "/stageDataById/Stage_005";
constexpr std::int64_t AfterTheCalendar = 3'155'378'976'000'000'000;

// The fields are the name, the bad values, the mend, the hotel played in and the further mends. A
// mend equal to the bad value means that the value must survive, as with cash of 2^63-1-5; one
// that differs must replace it, as 0 does for cash of -500. `Now` asks for a time stamp instead of
// a fixed value. The table is filled when the program starts, in the order of this file, so `Now`
// and `FifthHotel` have to be defined above it.
const BadSave BadSaves[] = {
    {"an unknown hotel", {{"/currentStageId", "Stage_999"}}, Patch{"/currentStageId", "Stage_002"}, "Stage_002"},
    {"an unknown hotel, and none known is open",
     {{"/currentStageId", "Stage_999"},
      {"/stageDataById/Stage_001/isUnlock", false},
      {"/stageDataById/Stage_002/isUnlock", false}}},
    {"a room above the top level",
     {{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_0/Level", 9}},
     Patch{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_0/Level", Consts::RoomMaxLevel},
     "Stage_001",
     {Paid("Foothold_5", 100), Paid("Foothold_10", 170)}},
    {"a room below level 0",
     {{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_0/Level", -1}},
     Patch{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_0/Level", 0}},
    {"a member of staff above the top level",
     {{"/stageDataById/Stage_001/userUnitDatas/Cashier_0/Level", 9}},
     Patch{"/stageDataById/Stage_001/userUnitDatas/Cashier_0/Level", 3},
     "Stage_001",
     // The two higher levels are paid in the second area, whose own pad opens it.
     {Paid("Foothold_6", 120), Paid("Foothold_22", 260), Paid("Foothold_34", 320), Paid("Foothold_13", 500)}},
    {"negative cash",
     {{"/stageDataById/Stage_001/userCurrencyData/Currencies/Cash", -500}},
     Patch{"/stageDataById/Stage_001/userCurrencyData/Currencies/Cash", 0}},
    {"negative gems", {{"/userCurrencyData/Currencies/Gem", -5}}, Patch{"/userCurrencyData/Currencies/Gem", 0}},
    {"negative idle earnings",
     {{"/stageDataById/Stage_001/savedIdleEarnings", -1e6}},
     Patch{"/stageDataById/Stage_001/savedIdleEarnings", 0.0}},
    {"cash just below the top, which the game can run",
     {{"/stageDataById/Stage_001/userCurrencyData/Currencies/Cash", std::numeric_limits<std::int64_t>::max() - 5}},
     Patch{"/stageDataById/Stage_001/userCurrencyData/Currencies/Cash", std::numeric_limits<std::int64_t>::max() - 5}},
    {"a prestige beyond the table",
     {{"/stageDataById/Stage_001/userStageLevelData/PrestigeCount", 7}},
     Patch{"/stageDataById/Stage_001/userStageLevelData/PrestigeCount", Consts::MaxPrestigeCount}},
    {"a tip of no worth on the floor",
     {{"/stageDataById/Stage_001/looseBills", Json::parse(R"([{"Id": 1, "X": 1.5, "Y": 2.5, "Amount": -5}])")}},
     Patch{"/stageDataById/Stage_001/looseBills", Json::array()}},
    {"two tips under one id, which would both go when one was caught",
     {{"/stageDataById/Stage_001/looseBills",
       Json::parse(R"([{"Id": 4, "X": 1.5, "Y": 2.5, "Amount": 5}, {"Id": 4, "X": 2.5, "Y": 1.5, "Amount": 6}])")}},
     Patch{"/stageDataById/Stage_001/looseBills",
           Json::parse(R"([{"Id": 1, "X": 1.5, "Y": 2.5, "Amount": 5}, {"Id": 2, "X": 2.5, "Y": 1.5, "Amount": 6}])")}},
    {"an unknown skin worn",
     {{"/userGrowthData/EquippingSkinId", "Cat_Nowhere"}},
     Patch{"/userGrowthData/EquippingSkinId", Consts::DefaultSkinId}},
    {"an unknown costume worn",
     {{"/userGrowthData/EquippingCostumeId", "Crown_Nowhere"}},
     Patch{"/userGrowthData/EquippingCostumeId", Consts::DefaultCostumeId}},
    {"a room in a design that its level lacks, which earns nothing idle",
     {{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_0/RoomDesignType", 3}},
     Patch{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_0/RoomDesignType", 3}},
    {"a hotel that is known and still locked",
     {{"/currentStageId", "Stage_003"}},
     Patch{"/currentStageId", "Stage_002"},
     "Stage_002"},
    {"a last daily reward in the future, as when the clock was put back",
     {{"/userQuestData/LastDailyRewardReceivedTimeTicks", DateTime(2999, 1, 1).Ticks()}},
     Patch{"/userQuestData/LastDailyRewardReceivedTimeTicks", Now}},
    // Records that the tables lack are kept as they are, and passed over.
    Later({"a fifth hotel",
           {{FifthHotel, {}, "/stageDataById/Stage_002"},
            {FifthHotel + "/stageId", "Stage_005"},
            {FifthHotel + "/isNew", false}},
           Patch{FifthHotel + "/isNew", false}}),
    Later({"an open facility room that the tables lack",
           {{"/stageDataById/Stage_001/userFacilityRoomDatas/Sauna_0", {{"Id", "Sauna_0"}, {"Level", 1}}}},
           Patch{"/stageDataById/Stage_001/userFacilityRoomDatas/Sauna_0", {{"Id", "Sauna_0"}, {"Level", 1}}}}),
    Later({"a guest room that the tables lack",
           {{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_99",
             {{"RoomDesignType", 1}, {"Id", "GuestRoom_99"}, {"Level", 2}}}},
           Patch{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_99",
                 {{"RoomDesignType", 1}, {"Id", "GuestRoom_99"}, {"Level", 2}}}}),
    Later({"an owned skin that the tables lack",
           {{"/userGrowthData/Skins/Cat_Nowhere", {{"IsOwned", true}, {"IsNew", true}}}},
           Patch{"/userGrowthData/Skins/Cat_Nowhere", {{"IsOwned", true}, {"IsNew", true}}}}),
    Later({"an owned costume that the tables lack",
           {{"/userGrowthData/Costumes/Crown_Nowhere", {{"IsOwned", true}, {"IsNew", false}}}},
           Patch{"/userGrowthData/Costumes/Crown_Nowhere", {{"IsOwned", true}, {"IsNew", false}}}}),
    // Time stamps outside the calendar are taken as now.
    Later({"idle earnings counted before the calendar",
           {{"/stageDataById/Stage_001/lastIdleEarningsCalculatedTime", -1}},
           Patch{"/stageDataById/Stage_001/lastIdleEarningsCalculatedTime", Now}}),
    Later({"idle earnings counted after the calendar",
           {{"/stageDataById/Stage_001/lastIdleEarningsCalculatedTime", AfterTheCalendar}},
           Patch{"/stageDataById/Stage_001/lastIdleEarningsCalculatedTime", Now}}),
    Later({"a last connection after the calendar",
           {{"/userTimeData/LastConnectedTimeTicks", AfterTheCalendar}},
           Patch{"/userTimeData/LastConnectedTimeTicks", Now}}),
    Later({"a daily mission drawn before the calendar",
           {{"/userQuestData/LastDailyMissionReceivedTimeTicks", -5}},
           Patch{"/userQuestData/LastDailyMissionReceivedTimeTicks", Now}}),
    // A choice that this version does not know is played as the field's default and written back as read; a number
    // beyond its field gets the nearest end of its range.
    Later({"an eighth language", {{"/userSettingData/Language", 99}}, Patch{"/userSettingData/Language", 99}}),
    Later({"a language below 0", {{"/userSettingData/Language", -1}}, Patch{"/userSettingData/Language", -1}}),
    Later({"a new lesson state",
           {{"/userTutorialData/TutorialPendings/0/Status", 7}},
           Patch{"/userTutorialData/TutorialPendings/0/Status", 7}}),
    Later({"a new room design",
           {{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_0/RoomDesignType", 9}},
           Patch{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_0/RoomDesignType", 9}}),
    Later({"a new currency",
           {{"/userCurrencyData/Currencies/Pearl", 5}},
           Patch{"/userCurrencyData/Currencies/Pearl", 5}}),
    Later({"more experience than its field holds",
           {{"/stageDataById/Stage_001/userStageLevelData/Exp", 1LL << 40}},
           Patch{"/stageDataById/Stage_001/userStageLevelData/Exp", std::numeric_limits<int>::max()}}),
};

// Makes the saves and judges the outcome. Both `Expect` methods count on `StartGame` having run on
// the damaged file, and boot the game themselves.
class DamagedSave : public GameTest {
protected:
    // Built anew at each call, so it follows `options.dataDirectory` when a test moves on to the
    // next player.
    fs::path SaveFile() const { return options.dataDirectory / "UserData.json"; }

    /// A player with gems, in the first hotel, with the second one open. Leaves a save and a backup.
    void PlayAndQuit() {
        StartGame();
        // The second hotel is where a player with an unknown or locked current hotel is sent, and
        // the record from which the added hotels are copied.
        UserData::Main().UnlockStage(std::string(Consts::SecondStageId));
        BootPastTutorial();
        // Earned before the restarts, so that the backup holds the gems too: they are looked for
        // after the save itself has been overwritten.
        UserData::GetCurrencyProvider(CurrencyType::Gem).Earn(Gems);
        RestartGame();
        RestartWorld();
    }

    // Undoes the layers of the file from the outside in: Base64, then the encryption, then JSON.
    // `TextOf` puts them back in the opposite order.
    static Json DocumentOf(std::string_view text) { return Json::parse(AESUtils::Decrypt(Base64::Decode(text))); }

    // Callers hold on to the text they get, as the copy that the game sets aside is compared with
    // it byte for byte.
    static std::string TextOf(const Json& document) { return Base64::Encode(AESUtils::Encrypt(document.dump())); }

    static void Apply(Json& document, const Patch& patch) {
        const Json::json_pointer pointer(patch.pointer);
        // The source is read with `at`, which throws where the path is missing, so a wrong
        // `copiedFrom` ends the test. The target is reached with `[]`, which adds a missing
        // member.
        document[pointer] = patch.copiedFrom.empty() ? patch.value : document.at(Json::json_pointer(patch.copiedFrom));
    }

    // The state of the running game as it would be written, without waiting for a file.
    static Json SavedDocument() { return Json::parse(UserDataConverter::WriteJson(UserData::Main())); }

    // Builds the expected document from the damaged one, compares it with what a load gives, and
    // then boots and plays. `save.mended` must hold a value, which the caller checks.
    void ExpectPlaysOn(const BadSave& save, const Json& damagedDocument, const std::string& damaged) {
        const Patch& mended = *save.mended;
        const bool isTakenAsNow = mended.value == Now;
        Json document = damagedDocument;
        // For a save of this same version this changes nothing; for a row made by `Later` it turns
        // 99.0.0 back into the running version.
        document[Json::json_pointer("/userProfileData/AppVersion")] = BuildSettings::Version;
        if (!isTakenAsNow) Apply(document, mended);
        for (const Patch& also : save.alsoMended) Apply(document, also);
        // False only where the expected document equals the damaged one, as with cash just below
        // the top: nothing was mended and the version is the same, so no copy should be set aside.
        // A row with `Now` has had no mend applied to `document`, so the comparison could not
        // tell, and it counts as kept outright.
        const bool isKept = isTakenAsNow || document != damagedDocument;
        // The exact stamp cannot be known beforehand, so rows with `Now` skip this comparison and
        // are checked against a range after the boot. The file is read here, before the game plays
        // on and can write it again.
        if (!isTakenAsNow) {
            // Nothing else of the save is touched.
            EXPECT_EQ(
                Json::parse(UserDataConverter::WriteJson(*UserData::GetUserDataFromBytes(Files::Read(SaveFile())))),
                document)
                << save.what;
        }

        BootGame();
        RunFor(5);
        EXPECT_EQ(GetWorld().SceneAddress(), "Scenes/" + save.playsIn) << save.what;
        EXPECT_FALSE(FindShown("LoadingPanel")) << save.what;
        EXPECT_GE(UserData::GetCurrencyProvider(CurrencyType::Cash).GetAmount(), 0) << save.what;
        if (isTakenAsNow) {
            // The stamp is taken before the upper bound is computed, so the time that passes
            // between the two does not put it above the bound.
            const auto stamp = SavedDocument().at(Json::json_pointer(mended.pointer)).get<std::int64_t>();
            EXPECT_THAT(stamp, testing::AllOf(testing::Ge(ServerTime::SyncedTime().Ticks()),
                                              testing::Le(ServerTime::Now().Ticks())))
                << save.what;
        }
        // What a later version wrote, or what had to be mended, is kept as it was read.
        const fs::path kept = options.dataDirectory / "UserData.json.as-read-1";
        EXPECT_EQ(fs::exists(kept), isKept) << save.what;
        if (isKept) EXPECT_EQ(Files::Read(kept), damaged) << save.what;
        // A mended save must play on without an error being reported.
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << save.what;
    }

    // Expects the message about the restored save, then the gems of the backup, and the damaged
    // text set aside unchanged. The message has to be answered before the game is booted.
    void ExpectTheBackup(const BadSave& save, const std::string& damaged) {
        RunFor(1);
        EXPECT_TRUE(IsTextShown("SaveRestoredFromBackup")) << save.what;
        TapText("OK");
        BootGame();
        EXPECT_EQ(UserData::GetCurrencyProvider(CurrencyType::Gem).GetAmount(), Gems) << save.what;
        EXPECT_EQ(Files::Read(options.dataDirectory / "UserData.json.unreadable-1"), damaged) << save.what;
        // Errors are allowed on this path. They are taken here because the next row may go through
        // `ExpectPlaysOn`, which wants none left.
        TakeErrors();
    }
};

TEST_F(DamagedSave, IsMendedWhereAMendFitsAndOtherwiseGivesWayToTheBackup) {
    for (int row = 0; const BadSave& save : BadSaves) {
        // Set before `PlayAndQuit`, so that the game of this row starts without the files of the
        // row before.
        options.dataDirectory = TempFolder() / fmt::format("player-{}", row++);
        PlayAndQuit();
        Json document = DocumentOf(Files::Read(SaveFile()));
        for (const Patch& patch : save.bad) Apply(document, patch);
        const std::string damaged = TextOf(document);
        // Overwrites the save alone; the backup that `PlayAndQuit` left stays as it was.
        Files::Write(SaveFile(), damaged);

        StartGame();
        if (save.mended)
            ExpectPlaysOn(save, document, damaged);
        else
            ExpectTheBackup(save, damaged);
    }
}

// The damage here is not in the save's values: the hotel is in the tables and its record is
// complete, so the failure comes when the game tries to enter it.
TEST_F(DamagedSave, AHotelThatCannotBeEnteredGivesWayToTheBackup) {
    PlayAndQuit();
    Json document = DocumentOf(Files::Read(SaveFile()));
    // The copy still calls itself `Stage_002`, so its `stageId` is changed next, before the player
    // is put into it.
    Apply(document, {"/stageDataById/Stage_006", {}, "/stageDataById/Stage_002"});
    Apply(document, {"/stageDataById/Stage_006/stageId", "Stage_006"});
    Apply(document, {"/currentStageId", "Stage_006"});
    const std::string damaged = TextOf(document);
    Files::Write(SaveFile(), damaged);

    StartGame();
    // A hotel of the tables without a scene, which only entering it finds.
    std::vector<StageInfoRow> stages = StageInfoTable::Instance().GetDatas();
    // The new row is a copy of the last one with another id, which leaves its other columns filled
    // with usable values.
    stages.push_back(stages.back());
    stages.back().Id = "Stage_006";
    // Makes `Stage_006` a known id. Without it the save would be the case of an unknown hotel,
    // which is mended by moving the player and does not reach the backup.
    StageInfoTable::Install(stages);
    ExpectTheBackup({"a hotel without a scene"}, damaged);
    // The player was in the first hotel when the backup was made.
    EXPECT_EQ(GetWorld().SceneAddress(), "Scenes/Stage_001");
}

} // namespace
} // namespace velmora
