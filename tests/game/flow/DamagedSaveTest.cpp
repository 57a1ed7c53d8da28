#include "engine/core/Base64.h"
#include "engine/core/Files.h"
#include "game/save/AESUtils.h"
#include "game/save/UserData.h"
#include "game/save/UserDataConverter.h"
#include "support/game/GameTest.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct Patch {
    std::string pointer;
    Json value;
};

/// A save that reads well and holds values that the game cannot run as they are.
struct BadSave {
    std::string what;
    std::vector<Patch> bad;
    /// What the game makes of it; none where it takes the damaged-save path.
    std::optional<Patch> mended;
    std::string playsIn = "Stage_001";
};

constexpr std::int64_t Gems = 77;

const BadSave BadSaves[] = {
    {"an unknown hotel", {{"/currentStageId", "Stage_999"}}, Patch{"/currentStageId", "Stage_002"}, "Stage_002"},
    {"an unknown hotel, and none known is open",
     {{"/currentStageId", "Stage_999"},
      {"/stageDataById/Stage_001/isUnlock", false},
      {"/stageDataById/Stage_002/isUnlock", false}}},
    {"a room above the top level",
     {{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_0/Level", 9}},
     Patch{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_0/Level", Consts::RoomMaxLevel}},
    {"a room below level 0",
     {{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_0/Level", -1}},
     Patch{"/stageDataById/Stage_001/userGuestRoomDatas/GuestRoom_0/Level", 0}},
    {"a member of staff above the top level",
     {{"/stageDataById/Stage_001/userUnitDatas/Cashier_0/Level", 9}},
     Patch{"/stageDataById/Stage_001/userUnitDatas/Cashier_0/Level", 3}},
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
    {"an unknown skin owned", {{"/userGrowthData/Skins/Cat_Nowhere", {{"IsOwned", true}, {"IsNew", false}}}}},
};

class DamagedSave : public GameTest {
protected:
    fs::path SaveFile() const { return options.dataDirectory / "UserData.json"; }

    /// A player with gems, in the first hotel, with the second one open. Leaves a save and a backup.
    void PlayAndQuit() {
        StartGame();
        UserData::Main().UnlockStage(std::string(Consts::SecondStageId));
        BootPastTutorial();
        UserData::GetCurrencyProvider(CurrencyType::Gem).Earn(Gems);
        RestartGame();
        RestartWorld();
    }

    static Json DocumentOf(std::string_view text) { return Json::parse(AESUtils::Decrypt(Base64::Decode(text))); }

    static std::string TextOf(const Json& document) { return Base64::Encode(AESUtils::Encrypt(document.dump())); }

    static void Apply(Json& document, const Patch& patch) { document[Json::json_pointer(patch.pointer)] = patch.value; }

    void ExpectPlaysOn(const BadSave& save, Json document) {
        // Nothing else of the save is touched.
        Apply(document, *save.mended);
        EXPECT_EQ(Json::parse(UserDataConverter::WriteJson(*UserData::GetUserDataFromBytes(Files::Read(SaveFile())))),
                  document)
            << save.what;

        BootGame();
        RunFor(5);
        EXPECT_EQ(GetWorld().SceneAddress(), "Scenes/" + save.playsIn) << save.what;
        EXPECT_FALSE(FindShown("LoadingPanel")) << save.what;
        EXPECT_GE(UserData::GetCurrencyProvider(CurrencyType::Cash).GetAmount(), 0) << save.what;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << save.what;
    }

    void ExpectTheBackup(const BadSave& save, const std::string& damaged) {
        RunFor(1);
        EXPECT_TRUE(IsTextShown("SaveRestoredFromBackup")) << save.what;
        TapText("OK");
        BootGame();
        EXPECT_EQ(UserData::GetCurrencyProvider(CurrencyType::Gem).GetAmount(), Gems) << save.what;
        EXPECT_EQ(Files::Read(options.dataDirectory / "UserData.json.unreadable-1"), damaged) << save.what;
        TakeErrors();
    }
};

TEST_F(DamagedSave, IsMendedWhereAMendFitsAndOtherwiseGivesWayToTheBackup) {
    for (int row = 0; const BadSave& save : BadSaves) {
        options.dataDirectory = TempFolder() / fmt::format("player-{}", row++);
        PlayAndQuit();
        Json document = DocumentOf(Files::Read(SaveFile()));
        for (const Patch& patch : save.bad) Apply(document, patch);
        const std::string damaged = TextOf(document);
        Files::Write(SaveFile(), damaged);

        StartGame();
        if (save.mended)
            ExpectPlaysOn(save, document);
        else
            ExpectTheBackup(save, damaged);
    }
}

} // namespace
} // namespace velmora
