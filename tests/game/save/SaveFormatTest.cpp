/*
 * Checks what a save looks like as text, both as JSON and in its encrypted Base64 form, and what
 * happens to documents that differ from it. Many tests send a JSON text through ReadJson and
 * WriteJson and compare the result. Others encrypt and encode it and hand it to
 * OverwriteUserDataFromByteArray, so that the live records can be asked what they took from it.
 * The sample in full.json is shared by several tests, and numbers in the summary and prestige
 * tests are taken from it, so a change there has to be followed here.
 */
#include "game/save/SaveTest.h"

#include "engine/core/Base64.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Files.h"
#include "game/save/AESUtils.h"
#include "game/save/SaveMends.h"
#include "game/save/UserDataConverter.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using SaveFormatTest = SaveTest;
using UserDataConverter::ReadJson;
using UserDataConverter::WriteJson;

/// A save with a value other than the default under every key. The file has line breaks, which a save has not.
std::string FullDocument() {
    std::string json = Files::Read(SourceFolder() / "tests/data/save/full.json");
    // Nothing but line breaks is taken out, and the result is compared byte for byte with what
    // WriteJson gives, so the file must have no indentation or spaces of its own.
    std::erase(json, '\n');
    return json;
}

// The openssl command takes its key and IV in this form, two lower-case digits a byte, so that
// 0x0A becomes "0a". The loop reads unsigned bytes so that those from 0x80 up stay between 128 and
// 255.
std::string Hex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

TEST_F(SaveFormatTest, EveryKeyReadsBackToTheSameText) {
    // Texts are compared, not trees, so the order of the keys and the way numbers are written must
    // hold as well as the values.
    EXPECT_EQ(WriteJson(*ReadJson(FullDocument())), FullDocument());
}

TEST_F(SaveFormatTest, TheOpensslCommandDecryptsASave) {
    const auto tree = ReadJson(FullDocument());
    const std::string text = UserData::Encrypt(*tree);
    // The key is fixed, so two encryptions of one tree can differ only if each has its own IV.
    EXPECT_NE(text, UserData::Encrypt(*tree));
    Files::Write(TempFolder() / "save", text);

    // The decoded save is 16 bytes of IV followed by the cipher text. tail therefore starts at
    // byte 17, and the IV is cut from the same text in C++. The -A flag is needed because the
    // whole Base64 text is a single line.
    const std::string command = fmt::format(
        "cd '{}' && openssl base64 -d -A -in save | tail -c +17 | openssl enc -d -aes-256-cbc -K {} -iv {} -out json",
        TempFolder().string(), Hex(Base64::Decode(BuildSettings::SaveKey)), Hex(Base64::Decode(text).substr(0, 16)));
    // A shell pipeline returns the status of its last command, so a failure in an earlier one may
    // only show in the comparison below.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Files::Read(TempFolder() / "json"), FullDocument());
}

TEST_F(SaveFormatTest, TheCipherRefusesShortBlobsAndMakesKeysOfTheThreeSizes) {
    // One byte fewer than the IV alone would take.
    EXPECT_THAT([] { AESUtils::Decrypt(std::string(15, 'x')); },
                testing::ThrowsMessage<std::invalid_argument>("Invalid cipherData"));
    EXPECT_THROW(AESUtils::Encrypt(""), std::invalid_argument);

    for (const int bits : {128, 192, 256}) {
        const std::string key = AESUtils::GenerateBase64AESKey(bits);
        // The size is in bytes, so 256 bits must decode to 32 of them.
        EXPECT_EQ(Base64::Decode(key).size() * 8, bits);
        EXPECT_NE(key, AESUtils::GenerateBase64AESKey(bits));
    }
    EXPECT_THROW(AESUtils::GenerateBase64AESKey(64), std::invalid_argument);
    // Base64 makes 44 characters of 32 bytes, so the configured key must be as long as one of 256
    // bits.
    EXPECT_EQ(AESUtils::GenerateBase64AESKey(256).size(), BuildSettings::SaveKey.size());
}

TEST_F(SaveFormatTest, KeysMayBeMissingUnknownOrReordered) {
    // A UTF-8 byte order mark comes first and must be skipped. It has a literal of its own because
    // escapes are not read inside a raw string.
    const std::string json = "\xEF\xBB\xBF"
                             R"({
        "stageDataById": {"Stage_001": {"userUnlockFootholdDatas": {"Foothold_1": {"AmountPaid": 2}}, "isUnlock": true,
                                        "savedIdleEarnings": 7}},
        "mystery": [1, {"deep": null}],
        "userCurrencyData": {"Currencies": {"1": 5, "AdTicket": 6}},
        "userProfileData": {"Revision": 9}})";
    // The line break after the Base64 text must be accepted too.
    UserData::OverwriteUserDataFromByteArray(Base64::Encode(AESUtils::Encrypt(json)) + "\n");

    // A currency may be keyed by its number or by its name: "1" is the gem here, while the ticket
    // is named.
    EXPECT_EQ(Gems().GetAmount(), 5);
    // The document says 9, and the import raises it by one.
    EXPECT_EQ(Profile().Revision(), 10);
    // The document has no player id or creation time, so an id is made up and the time is the noon
    // that the fixture set.
    EXPECT_THAT(Profile().Pid(), testing::MatchesRegex("[0-9A-F]{12}"));
    EXPECT_EQ(Timers().CreateTime().ToString(), "2025-01-01T12:00:00Z");
    EXPECT_TRUE(Growth().HasSkin("Cat_White"));
    EXPECT_EQ(Stage().SavedIdleEarnings(), 7);
    // Foothold_1 costs 3 in the tables and 2 are paid, which leaves 1.
    EXPECT_EQ(Stage().GetUnlockFootholdDataById("Foothold_1").RemainingPrice(), 1);
}

TEST_F(SaveFormatTest, AValueOfTheWrongShapeIsRefused) {
    // The last document nests 200,000 arrays under an unknown key. Unknown keys are otherwise
    // skipped, but depth must end in the same error as a wrong type and not in a stack overflow.
    // 1e999 is a valid JSON number that no double can hold.
    const std::string documents[] = {"",
                                     "[]",
                                     "{",
                                     R"({"currentStageId":1})",
                                     R"({"userProfileData":null})",
                                     R"({"stageDataById":{"a":3}})",
                                     R"({"userProfileData":{"Revision":"1"}})",
                                     R"({"userSettingData":{"IsBgmOn":1}})",
                                     R"({"userSettingData":{"Language":"KOR"}})",
                                     R"({"userTutorialData":{"TutorialPendings":{}}})",
                                     R"({"userTimeData":{"PlaytimeSec":1e999}})",
                                     R"({"userTimeData":{"LastConnectedTimeTicks":"now"}})",
                                     R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"b":1})"};
    for (const std::string& json : documents) EXPECT_THROW(ReadJson(json), SaveFormatError) << json.substr(0, 80);

    // The message names the way to the value from the outside in, so each level of the reader has
    // to add its own key.
    EXPECT_THAT([] { ReadJson(R"({"userQuestData":{"DailyMissions":{"m":true}}})"); },
                testing::ThrowsMessage<SaveFormatError>("userQuestData: DailyMissions: m: expected an integer"));
}

TEST_F(SaveFormatTest, APrestigeClearsEveryFieldOfAHotelButWhatItKeepsAndHandsTheRestToTheOldScene) {
    using nlohmann::json;
    UserData::OverwriteUserDataFromByteArray(Base64::Encode(AESUtils::Encrypt(FullDocument())) + "\n");
    UserStageData& hotel = UserData::Main().GetStageDataById("Stage_002");
    // So that the first room's design, which brings them up to date, finds nothing to add.
    hotel.UpdateIdleEarnings();
    // Writes the whole tree and picks out one hotel, so the comparison covers what would reach the
    // disk and not just what the getters show.
    const auto saved = [] { return json::parse(WriteJson(UserData::Main()))["stageDataById"]["Stage_002"]; };
    const json before = saved();
    UserStageData* retired = nullptr;
    // The pointer is used long after the signal has returned, so the copy must outlive the
    // emission.
    hotel.OnRetired.Connect(*this, [&](UserStageData& copy) { retired = &copy; });

    hotel.GetFromStage<UserStageLevelData>().SetPrestigeLevelUp();
    const json after = saved();
    // The fields that a prestige leaves alone. A field added to the hotel's record and not listed
    // here is expected to be cleared, so each new one needs a decision.
    const std::set<std::string> kept{"stageId",
                                     "isUnlock",
                                     "isNew",
                                     "userCurrencyData",
                                     "lastStageEnteredTimeTicks",
                                     "lastRoomServiceFulfilledTimeTicks",
                                     "idleEarningsUpgraded",
                                     "savedIdleEarnings",
                                     "lastIdleEarningsCalculatedTime",
                                     "totalUnlockCount",
                                     "playtimeSec"};
    // json(value.type()) is the empty value of the same type: 0, false, "", [] or {}. A cleared
    // field must still be written, since looking up a missing key in a const json is not allowed.
    for (const auto& [key, value] : before.items()) {
        if (kept.contains(key)) {
            EXPECT_EQ(after[key], value) << key;
        } else if (key != "userStageLevelData" && key != "userGuestRoomDatas") {
            // The document holds something under every key, and a new hotel holds nothing there.
            EXPECT_NE(value, json(value.type())) << key;
            EXPECT_EQ(after[key], json(value.type())) << key;
        }
    }
    // The level record is copied from before and changed in one place, so anything else that moved
    // in it would fail the test.
    json level = before["userStageLevelData"];
    level["PrestigeCount"] = 1;
    EXPECT_EQ(after["userStageLevelData"], level);
    // The rooms are the one collection that does not end up empty: the first guest room is there
    // again at level 1, with a design already chosen.
    EXPECT_EQ(after["userGuestRoomDatas"],
              json::parse(R"({"GuestRoom_0": {"RoomDesignType": 1, "Id": "GuestRoom_0", "Level": 1}})"));

    // The old scene of the hotel plays on in the copy, as the hotel was, but with the prestige made.
    ASSERT_NE(retired, nullptr);
    EXPECT_EQ(retired->PrestigeCount(), 1);
    EXPECT_EQ(retired->TryGetFacilityRoomData("Toilet_0")->Level(), 1);
    EXPECT_EQ(retired->TryGetRestrictedRoomData("Warehouse")->Level(), 1);
    EXPECT_EQ(retired->TryGetUnitLevel("Cleaner_0"), 2);
    // A record that had been lost would be created here with nothing in stock, so the 3 shows that
    // it was carried over.
    EXPECT_EQ(retired->GetOrCreateStockFacilityStateData("Toilet_0", 1).CurrentAmount(), 3);
    EXPECT_EQ(retired->GetUnlockFootholdDataById("Foothold_2").AmountPaid(), 80);
    EXPECT_EQ(retired->GetBillStackAmountById("Counter"), 90);
    EXPECT_EQ(retired->LooseBills().size(), 1);
    EXPECT_TRUE(retired->IsAreaUnlocked("Area_1") && retired->IsRoomServiceAvailable());
    EXPECT_EQ(retired->PlaytimeSec(), hotel.PlaytimeSec());
}

TEST_F(SaveFormatTest, WhatALaterVersionMayWriteInAFieldOfTheRightTypeIsMendedWithAWarning) {
    using Json = nlohmann::ordered_json;
    // One case: the document read, the place to look at once it has been written again, the value
    // expected there, and how many mends are counted. A count of 0 means that an odd value was
    // kept as it was.
    struct Mend {
        std::string json;
        std::string pointer;
        Json mended;
        int mends = 1;
    };
    // The first two cases are one above the top of their integer types and the third is one below
    // the bottom, and each goes to the nearest limit. -1e39 is past the range of a float and
    // becomes its lowest value. Further down, 1.5 is rounded to 2. ordered_json compares the order
    // of keys too, so the currency case also requires the known Gem to be written before the
    // unknown Gold.
    const Mend mends[] = {
        {R"({"userProfileData":{"Revision":9223372036854775808}})", "/userProfileData/Revision",
         std::numeric_limits<std::int64_t>::max()},
        {R"({"userGrowthData":{"AbilityLevel":2147483648}})", "/userGrowthData/AbilityLevel",
         std::numeric_limits<int>::max()},
        {R"({"userGrowthData":{"AbilityLevel":-2147483649}})", "/userGrowthData/AbilityLevel",
         std::numeric_limits<int>::min()},
        {R"({"stageDataById":{"a":{"savedIdleEarnings":-1e39}}})", "/stageDataById/a/savedIdleEarnings",
         -std::numeric_limits<float>::max()},
        // A choice that this version does not know is played as the field's default, and written back as read.
        {R"({"userSettingData":{"Language":7}})", "/userSettingData/Language", 7, 0},
        {R"({"userTutorialData":{"TutorialPendings":[{"Key":"a","Status":-1}]}})",
         "/userTutorialData/TutorialPendings/0",
         {{"Key", "a"}, {"Status", -1}},
         0},
        {R"({"stageDataById":{"a":{"userGuestRoomDatas":{"r":{"RoomDesignType":9,"Id":"r","Level":2}}}}})",
         "/stageDataById/a/userGuestRoomDatas/r",
         {{"RoomDesignType", 9}, {"Id", "r"}, {"Level", 2}},
         0},
        {R"({"userCurrencyData":{"Currencies":{"Gold":1,"Gem":2}}})",
         "/userCurrencyData/Currencies",
         {{"Gem", 2}, {"Gold", 1}},
         0},
        {R"({"userGrowthData":{"AbilityLevel":2,"Later":{"a":[1]}}})", "/userGrowthData/Later", {{"a", {1}}}, 0},
        // A number where a mend fits.
        {R"({"userProfileData":{"Revision":1.5}})", "/userProfileData/Revision", 2},
        {R"({"userGrowthData":{"AbilityLevel":1e30}})", "/userGrowthData/AbilityLevel",
         std::numeric_limits<int>::max()},
        {R"({"userProfileData":{"Revision":-123456789012345678901234567890}})", "/userProfileData/Revision",
         std::numeric_limits<std::int64_t>::min()},
    };
    // A whole number written as a float is no mend.
    EXPECT_EQ(ReadJson(R"({"userGrowthData":{"AbilityLevel":3.0}})")->GetFromMain<UserGrowthData>().AbilityLevel(), 3);
    for (const Mend& mend : mends) {
        // Made anew for each case and before the reading, so that the count holds the mends of
        // this case alone.
        const SaveMends::Scope scope;
        const Json document = Json::parse(WriteJson(*ReadJson(mend.json)));
        EXPECT_EQ(document[Json::json_pointer(mend.pointer)], mend.mended) << mend.json;
        EXPECT_EQ(scope.Count(), mend.mends) << mend.json;
    }
}

TEST_F(SaveFormatTest, ASummaryIsReadWithoutLoading) {
    const UserDataSummary summary = UserData::GetUserDataSummary(UserData::Encrypt(*ReadJson(FullDocument())));
    // FieldsAre wants one value for each field, in the order of declaration, so a field added to
    // the summary must be added here.
    EXPECT_THAT(summary, testing::FieldsAre("0123456789AB", "0.9.1", 5'000'000'000, "Stage_002", 15, 2, 4, 12,
                                            "Cat_Black", 638'713'296'000'000'000, 3600.0));
    // A full read lets keys be missing, but a summary cannot be made from an empty object.
    EXPECT_THROW(UserDataConverter::ReadSummary("{}"), SaveFormatError);

    // A later version's hotel has no levels here.
    auto later = nlohmann::ordered_json::parse(FullDocument());
    later["highestStageId"] = "Stage_005";
    // The hotel has a record in the document but no rows in the level table, and its level is then
    // 0 instead of an error.
    later["stageDataById"]["Stage_005"] = later["stageDataById"]["Stage_002"];
    EXPECT_EQ(UserDataConverter::ReadSummary(later.dump()).HighestStageLevel, 0);
}

TEST_F(SaveFormatTest, MailRewardsAreRead) {
    EXPECT_THAT(UserDataConverter::ReadRewards(R"([{"ItemType":1,"ItemId":"Cat_Black","ItemAmount":2}])"),
                testing::ElementsAre(Reward(ItemType::Skin, "Cat_Black", 2)));
}

} // namespace
} // namespace velmora
