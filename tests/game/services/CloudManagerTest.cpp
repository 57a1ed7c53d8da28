/*
 * Boots the game as several devices that share a cloud folder and checks which save wins when the
 * device and the cloud differ. BootOn picks the device, PlayAndSync gives it gems and playtime and
 * starts a sync, and CloudBytes reads the stored copy back past the CloudManager. MeetTheConflict
 * leaves the question open on screen, and Confirm ends it after a choice was tapped.
 */
#include "game/services/CloudManager.h"

#include "engine/core/Files.h"
#include "game/save/UserData.h"
#include "platform/Platform.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

/// Devices that share one cloud folder. A save is told by its gems.
class CloudSave : public GameTest {
protected:
    // The cloud folder is given relative to the device's own, so home and laptop both arrive at
    // the same "cloud" beside them. The settings are written before the restart, which has to find
    // them.
    void BootOn(const std::string& device) {
        options.dataDirectory = TempFolder() / device;
        Files::Write(options.dataDirectory / "settings.json", R"({"cloudFolder": "../cloud"})");
        RestartGame();
        RunFor(1);
    }

    void PlayAndSync(int gems, float seconds) {
        // Earns the difference, so the device ends with exactly the given gems whatever it had
        // before.
        UserData::GetCurrencyProvider(CurrencyType::Gem).Earn(gems - DeviceGems());
        UserData::GetFromMain<UserTimeData>().AddPlaytimeSec(seconds);
        CloudManager::Instance()->CheckConflict(true);
        RunFor(0.5);
    }

    // Home uploads 111 gems and 1000 seconds of play; the laptop then starts with a save of its
    // own and has to ask. The manager counts as processing as long as the question is open.
    void MeetTheConflict() {
        BootOn("home");
        PlayAndSync(111, 1000);
        BootOn("laptop");
        ASSERT_TRUE(FindShown("CheckDataPopup"));
        ASSERT_TRUE(CloudManager::Instance()->IsProcessing());
    }

    void Confirm() {
        TapText("OK");
        RunFor(4);
        EXPECT_FALSE(FindShown("CheckDataPopup"));
        EXPECT_FALSE(FindShown("MessagePopup"));
        EXPECT_FALSE(CloudManager::Instance()->IsProcessing());
    }

    static std::int64_t DeviceGems() { return UserData::GetUserDataSummary().GemAmount; }

    std::string CloudBytes() {
        std::string bytes;
        // The answer must come within the one frame stepped below, as it writes to a local;
        // otherwise the bytes stay empty.
        Platform::Current().savedGames->Read({Slot}, [&](const std::string& read, const auto&) { bytes = read; });
        Step();
        return bytes;
    }

    std::int64_t CloudGems() { return UserData::GetUserDataSummary(CloudBytes()).GemAmount; }

    static constexpr char Slot[] = "CloudSaveData";
};

TEST_F(CloudSave, ADeviceThatIsAheadUploadsWithoutAsking) {
    BootOn("home");
    PlayAndSync(5, 10);
    EXPECT_EQ(CloudGems(), 5);

    // One more gem and one more second, and no sync by hand: the next start has to upload them.
    UserData::GetCurrencyProvider(CurrencyType::Gem).Earn(1);
    UserData::GetFromMain<UserTimeData>().AddPlaytimeSec(1);
    BootOn("home");
    EXPECT_EQ(CloudGems(), 6);
    EXPECT_FALSE(FindShown("CheckDataPopup"));
}

TEST_F(CloudSave, TheCloudIsNeverAheadOfTheSaveOnTheDisk) {
    BootOn("home");
    // Play that nothing has written yet, and the game ends right after the upload.
    UserData::GetFromMain<UserTimeData>().AddPlaytimeSec(10);
    CloudManager::Instance()->CheckConflict(true);
    RunFor(0.5);
    // A directory under the temporary file's name keeps the save from being written, so the game
    // ends without storing the 10 seconds. It is removed before the next boot.
    const std::filesystem::path obstacle = options.dataDirectory / "UserData.json.tmp";
    std::filesystem::create_directory(obstacle);
    StartGame();
    TakeErrors();
    std::filesystem::remove(obstacle);

    const double written =
        UserData::GetUserDataSummary(Files::Read(options.dataDirectory / "UserData.json")).PlaytimeSec;
    // Were the cloud ahead of the disk, the player would be asked about a conflict with their own
    // play.
    EXPECT_LE(UserData::GetUserDataSummary(CloudBytes()).PlaytimeSec, written);
    BootGame();
    RunFor(1);
    EXPECT_FALSE(FindShown("CheckDataPopup"));
}

TEST_F(CloudSave, RestoringEndsWithTheCloudsSave) {
    MeetTheConflict();
    // The back key must not close the question, as the next tap needs it.
    PressKey(Key::Back);
    TapText("CheckDataRestore");
    TapText("Cancel");
    // Cancelling the confirmation must leave the device's save as it was.
    EXPECT_NE(DeviceGems(), 111);
    TapText("CheckDataRestore");
    Confirm();
    EXPECT_EQ(DeviceGems(), 111);
    BootOn("laptop");
    EXPECT_EQ(DeviceGems(), 111);
}

TEST_F(CloudSave, KeepingEndsWithTheDevicesSave) {
    MeetTheConflict();
    // 222 differs from the cloud's 111, so the gems tell which save was kept.
    UserData::GetCurrencyProvider(CurrencyType::Gem).Earn(222 - DeviceGems());
    TapText("CheckDataKeep");
    Confirm();
    EXPECT_EQ(DeviceGems(), 222);
    EXPECT_EQ(CloudGems(), 222);
}

TEST_F(CloudSave, AnUnreadableCopyOverwritesNothingAndIsNotOverwritten) {
    BootOn("home");
    // Written straight to the slot, past the manager, which then has to report one error and leave
    // both copies alone.
    Platform::Current().savedGames->Commit({Slot}, "garbage", {});
    PlayAndSync(5, 10);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(CloudBytes(), "garbage");
    EXPECT_EQ(DeviceGems(), 5);
    EXPECT_FALSE(CloudManager::Instance()->IsProcessing());
}

TEST_F(CloudSave, ACopyFromANewerVersionEndsTheGame) {
    BootOn("home");
    // Made from the cloud's own copy with nothing but the version changed, so the version alone
    // causes the refusal.
    const auto newer = UserData::GetUserDataFromBytes(CloudBytes());
    auto profile = newer->GetFromMain<UserProfileData>().Entity();
    profile.AppVersion = "99.0.0";
    newer->GetFromMain<UserProfileData>().SetEntity(profile);
    Platform::Current().savedGames->Commit({Slot}, UserData::Encrypt(*newer), {});

    PlayAndSync(5, 10);
    EXPECT_NE(CloudGems(), 5);
    EXPECT_TRUE(IsTextShown("VersionIsLow"));
    TapText("OK");
    EXPECT_TRUE(TheDevice().hasQuit);
}

TEST_F(CloudSave, ARefusedSignInIsRememberedAndLeavesNothingPending) {
    // A file of that name prevents the folder from being created, so the sign-in fails. It has to
    // be there before the boot.
    Files::Write(TempFolder() / "cloud", "a file where the folder should be");
    BootOn("home");
    EXPECT_TRUE(UserData::GetFromMain<UserProfileData>().CloudLoginDenied());
    // A sync after the refusal must still come to an end and not stay in processing.
    PlayAndSync(5, 10);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_FALSE(CloudManager::Instance()->IsProcessing());
}

using CloudSavePicture = CloudSave;

TEST_F(CloudSavePicture, TheConflict) {
    MeetTheConflict();
    RunFor(2);
    Screenshot("cloud-conflict");
}

} // namespace
} // namespace velmora
