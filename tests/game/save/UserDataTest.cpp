/*
 * Checks that a player survives on disk: loading, saving, backups, imports, recovery and two games
 * in one folder. Open starts the game again on the test's folder, and Load also reads the save.
 * Writes may still be under way when a call returns, so the tests wait for them, mostly through
 * GemsIn, before they look at a file. The number of gems serves as a marker that tells one save
 * from another. The later tests break the disk, kill a writing process or take the folder away
 * between writes.
 */
#include "game/save/SaveTest.h"

#include "engine/core/Base64.h"
#include "engine/core/Files.h"
#include "game/save/AESUtils.h"
#include "game/save/DataDirectoryDisk.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// The real disk, on which one operation fails. A write that fails leaves half of its bytes behind.
class FailingDisk : public DataDirectoryDisk {
public:
    FailingDisk(const fs::path& folder, int& operationsLeft)
        : DataDirectoryDisk(folder), _operationsLeft(operationsLeft) {}

    bool Exists(const std::string& name) override { return Step().DataDirectoryDisk::Exists(name); }
    std::string Read(const std::string& name) override { return Step().DataDirectoryDisk::Read(name); }
    void Rename(const std::string& from, const std::string& to) override { Step().DataDirectoryDisk::Rename(from, to); }
    void Flush(const std::string& name) override { Step().DataDirectoryDisk::Flush(name); }

    // The first half is written before Step may throw, and is not counted. When Step passes, the
    // whole text is written over it, so a write counts as one operation.
    void Write(const std::string& name, std::string_view bytes) override {
        DataDirectoryDisk::Write(name, bytes.substr(0, bytes.size() / 2));
        Step().DataDirectoryDisk::Write(name, bytes);
    }

private:
    // With 2 left, two operations pass and the third throws, which leaves -1. From then on the
    // count is below zero and never equals it again, so exactly one operation fails.
    FailingDisk& Step() {
        if (_operationsLeft-- == 0) throw std::runtime_error("No space left on device");
        return *this;
    }

    // A reference, so that the test can still read the count after the disk has been moved into
    // UserData.
    int& _operationsLeft;
};

class UserDataTest : public SaveTest {
protected:
    // Stops short of loading, for tests that expect the load to fail or want to recover instead.
    void Open() {
        Restart();
        UserData::UseDataDirectory(TempFolder());
    }

    void Load() {
        Open();
        UserData::LoadData();
    }

    /// Leaves a save and a backup that hold so many gems.
    void SaveGems(std::int64_t amount) {
        Load();
        // The difference may be negative: with 3 gems and 1 wanted, it earns -2.
        Gems().Earn(amount - Gems().GetAmount());
        UserData::SaveData();
        Load();
    }

    static std::string SaveTextWithGems(std::int64_t amount) {
        return Base64::Encode(
            AESUtils::Encrypt(fmt::format(R"({{"userCurrencyData":{{"Currencies":{{"Gem":{}}}}}}})", amount)));
    }

    // Reads the file itself and not the live records, once pending writes are done.
    static std::int64_t GemsIn(const fs::path& file) {
        UserData::WaitForWrites();
        return UserData::Decrypt(Files::Read(file))->GetFromMain<UserCurrencyData>().GetAmount(CurrencyType::Gem);
    }

    const fs::path save = TempFolder() / "UserData.json";
    const fs::path backup = TempFolder() / "UserData.json.bak";
};

TEST_F(UserDataTest, APlayerIsKeptFromStartToStart) {
    Load();
    EXPECT_EQ(Profile().Revision(), 1);
    EXPECT_EQ(fs::status(save).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const std::string pid = Profile().Pid();

    // Creating the record writes the save, and the game may end right after that.
    UserData::Main().EnterStage("Stage_001");
    Load();
    EXPECT_EQ(Profile().Pid(), pid);
    // Each write adds one: the new player was 1, entering the stage made it 2, and the second load
    // writes 3.
    EXPECT_EQ(Profile().Revision(), 3);
    EXPECT_TRUE(Stage().IsUnlock());
    EXPECT_FALSE(Stage().IsNew());
}

// One more would wrap round to a negative number, so the revision stays where it is.
TEST_F(UserDataTest, TheRevisionStaysAtTheTopOfItsRange) {
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    Files::Write(save,
                 Base64::Encode(AESUtils::Encrypt(fmt::format(R"({{"userProfileData":{{"Revision":{}}}}})", top))));
    Load();
    UserData::SaveData();
    Load();
    EXPECT_EQ(Profile().Revision(), top);
}

TEST_F(UserDataTest, AResetWritesANewPlayerOnlyOverASaveThatWasRead) {
    SaveGems(5);
    const std::string pid = Profile().Pid();
    UserData::ResetData();
    EXPECT_EQ(Gems().GetAmount(), 0);
    EXPECT_NE(Profile().Pid(), pid);
    EXPECT_EQ(GemsIn(save), 0);

    SaveGems(5);
    Files::Write(save, "damaged");
    EXPECT_ANY_THROW(Load());
    // The load failed, so the reset gives a new player in memory only and leaves the damaged file
    // for recovery.
    UserData::ResetData();
    EXPECT_EQ(Files::Read(save), "damaged");
}

TEST_F(UserDataTest, ChangesAreWrittenWhenDirtyAndBackedUpOnceAMinute) {
    Load();
    Gems().Earn(1);
    Time::Advance(59);
    UserData::SaveIfDirty();
    // Nothing has changed since the call before, so the revision goes up only once.
    UserData::SaveIfDirty();
    EXPECT_EQ(Profile().Revision(), 2);
    // 59 seconds after the start no backup is due, so the backup still has the 0 gems of the new
    // player.
    EXPECT_EQ(std::pair(GemsIn(save), GemsIn(backup)), std::pair(1L, 0L));

    UserData::SetMinWriteInterval(10);
    Gems().Earn(1);
    // The last write was at 59 seconds, so at 68 the interval of 10 holds this one back. At 69 it
    // goes out, and by then a backup is due as well.
    Time::Advance(9);
    UserData::SaveIfDirty();
    EXPECT_EQ(GemsIn(save), 1);
    Time::Advance(1);
    UserData::SaveIfDirty();
    EXPECT_EQ(std::pair(GemsIn(save), GemsIn(backup)), std::pair(2L, 2L));
}

TEST_F(UserDataTest, BadBytesChangeNothingWhetherLoadedOrImported) {
    SaveGems(5);
    const std::string good = Files::Read(save);
    std::string tampered = good;
    // Swaps one Base64 character for another, so the text still decodes and the damage only shows
    // later.
    tampered[100] = tampered[100] == 'A' ? 'B' : 'A';
    // The cuts fail in different places. 20 characters decode to 15 bytes, less than an IV. 128
    // decode to 96, which is an IV and whole cipher blocks, so the length gives nothing away. One
    // character less breaks the Base64. The last text decrypts well and fails on the type of a
    // value.
    const std::string badTexts[] = {"",
                                    "not Base64!",
                                    good.substr(0, 20),
                                    good.substr(0, 128),
                                    good.substr(0, good.size() - 1),
                                    tampered,
                                    Base64::Encode(AESUtils::Encrypt(R"({"userGrowthData":{"AbilityLevel":"high"}})"))};

    for (const std::string& bad : badTexts) {
        EXPECT_ANY_THROW(UserData::OverwriteUserDataFromByteArray(bad)) << bad;
        EXPECT_EQ(Gems().GetAmount(), 5);
        EXPECT_EQ(Files::Read(save), good);
    }
    for (const std::string& bad : badTexts) {
        Files::Write(save, bad);
        EXPECT_ANY_THROW(Load()) << bad;
        // Asking for the stage may create its record, which by itself leads to a save. Neither
        // that nor an outright save may touch a file that could not be read.
        Stage();
        UserData::SaveData();
        EXPECT_EQ(Files::Read(save), bad);
        EXPECT_EQ(GemsIn(backup), 5);
    }
}

TEST_F(UserDataTest, ALaterVersionsSaveIsKeptAsItWasReadAndNoLaterStartWritesOverIt) {
    SaveGems(5);
    // Each round leaves one copy, numbered 1 for 6 gems and 2 for 7. The second load of a round
    // must add none, which the check for a third copy confirms.
    for (const std::int64_t gems : {6, 7}) {
        const std::string text = Base64::Encode(AESUtils::Encrypt(fmt::format(
            R"({{"userProfileData":{{"AppVersion":"99.0.0"}},"userCurrencyData":{{"Currencies":{{"Gem":{}}}}}}})",
            gems)));
        Files::Write(save, text);
        Load();
        EXPECT_EQ(Gems().GetAmount(), gems);
        // Written by this version now, it has nothing more to keep.
        Load();
        EXPECT_EQ(Files::Read(TempFolder() / fmt::format("UserData.json.as-read-{}", gems - 5)), text);
    }
    EXPECT_FALSE(fs::exists(TempFolder() / "UserData.json.as-read-3"));
}

TEST_F(UserDataTest, RecoveryKeepsTheUnreadableFiles) {
    SaveGems(5);
    // A save that is missing, unlike one that is damaged, is replaced from the backup by Load
    // itself.
    fs::remove(save);
    Load();
    EXPECT_EQ(Gems().GetAmount(), 5);

    Files::Write(save, "first");
    Open();
    EXPECT_TRUE(UserData::TryLoadBackup());
    EXPECT_EQ(GemsIn(save), 5);

    Files::Write(save, "second");
    Files::Write(backup, "third");
    Open();
    // Both files are bad now. Each is set aside under the first number free for its own name, so
    // the save gets 2 and the backup gets 1.
    EXPECT_FALSE(UserData::TryLoadBackup());
    UserData::StartAnew();
    EXPECT_EQ(GemsIn(save), 0);
    EXPECT_EQ(Files::Read(TempFolder() / "UserData.json.unreadable-1"), "first");
    EXPECT_EQ(Files::Read(TempFolder() / "UserData.json.unreadable-2"), "second");
    EXPECT_EQ(Files::Read(TempFolder() / "UserData.json.bak.unreadable-1"), "third");
}

TEST_F(UserDataTest, WhicheverFileOperationFailsTheOldSaveOrTheNewOneIsLeft) {
    int operationsLeft = -1;
    // Fails the first operation, then the second, and so on. A count still at 0 or more after a
    // run means that the run ended before the failure was reached, so every operation has had its
    // turn.
    for (int failing = 0; failing == 0 || operationsLeft < 0; ++failing) {
        SCOPED_TRACE(failing);
        SaveGems(1);
        Restart();
        operationsLeft = failing;
        UserData::UseDisk(std::make_unique<FailingDisk>(TempFolder(), operationsLeft));

        // The least that must be found after a restart. It goes up only when a save is known to
        // have succeeded.
        std::int64_t reportedSaved = 1;
        try {
            UserData::LoadData();
            Gems().Earn(1);
            Time::Advance(60);
            UserData::SaveData();
            UserData::WaitForWrites();
            // A failed background write does not throw here, so its error has to be asked for.
            if (UserData::LastWriteError().empty()) reportedSaved = 2;
            UserData::OverwriteUserDataFromByteArray(SaveTextWithGems(3));
            reportedSaved = 3;
        } catch (const std::runtime_error&) {
            EXPECT_LT(Gems().GetAmount(), 3);
        }

        EXPECT_THAT(GemsIn(backup), testing::AnyOf(1, 2, 3));
        Load();
        // More than was reported is allowed, because an operation may fail after the new save is
        // already in place.
        EXPECT_THAT(Gems().GetAmount(), testing::AllOf(testing::Ge(reportedSaved), testing::Le(3)));
    }
}

TEST_F(UserDataTest, AKilledWriterLeavesItsLastSaveOrTheNext) {
    RandomSource moments(1);
    for (int round = 0; round < 40; ++round) {
        // A forked child has none of the parent's threads, so this writer does the disk work itself.
        Restart();
        UserData::UseDisk(std::make_unique<DataDirectoryDisk>(TempFolder()), SaveWrites::InPlace);
        UserData::LoadData();
        const std::int64_t before = Gems().GetAmount();
        std::array<int, 2> saves{};
        ASSERT_EQ(pipe(saves.data()), 0);

        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this loop by itself unless the pipe fails. It sends a dot after
        // each finished save, so the dots count the saves that surely reached the disk.
        while (writer == 0) {
            Gems().Earn(1);
            Time::Advance(10);
            UserData::SaveData();
            if (write(saves[1], ".", 1) != 1) _exit(1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moments.Range(0, 20'000)));
        kill(writer, SIGKILL);
        // The child must be gone before its files are read.
        waitpid(writer, nullptr, 0);

        // While the parent holds a writing end open, the read loop below would never see the end
        // of the pipe.
        close(saves[1]);
        std::int64_t lastSaved = before;
        for (char dot = 0; read(saves[0], &dot, 1) == 1;) ++lastSaved;
        close(saves[0]);

        ASSERT_GE(GemsIn(backup), before);
        Load();
        // The kill may fall between a finished save and its dot, which makes one gem more than was
        // counted.
        ASSERT_THAT(Gems().GetAmount(), testing::AnyOf(lastSaved, lastSaved + 1));
    }
}

TEST_F(UserDataTest, ASecondGameIsTurnedAwayBeforeItWrites) {
    const DataDirectoryDisk firstGame(TempFolder());
    EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    // The first game still holds the folder here, so neither its hold nor the second game's
    // attempt may leave a file inside.
    EXPECT_TRUE(fs::is_empty(TempFolder()));
}

TEST_F(UserDataTest, AFolderMadeAgainIsHeldAgainBeforeTheNextWrite) {
    Load();
    const auto makeAgain = [&] {
        fs::remove_all(TempFolder());
        fs::create_directory(TempFolder());
    };
    const auto write = [] {
        Gems().Earn(1);
        UserData::SaveData();
        UserData::WaitForWrites();
    };

    makeAgain();
    write();
    EXPECT_EQ(GemsIn(save), 1);
    // The write must have taken hold of the new folder, since the old hold went with the folder
    // that was removed.
    EXPECT_THAT([&] { DataDirectoryDisk{TempFolder()}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));

    // A game that took the folder first keeps it to itself.
    makeAgain();
    const DataDirectoryDisk otherGame(TempFolder());
    write();
    // The refusal comes from a background write, so it is reported as the last error and not
    // thrown.
    EXPECT_THAT(UserData::LastWriteError(), testing::HasSubstr("already running"));
    EXPECT_TRUE(fs::is_empty(TempFolder()));
}

TEST_F(UserDataTest, RecordsFromBeforeAnImportAreHarmless) {
    DailyMissionTable::Install({{"Hire", false, DailyMissionType::Hire, "Cleaner", "", 1, 1}});
    Quests().CreateDailyMission();
    // The Ref keeps the old record usable after the import has replaced the tree. Changes to it
    // must not reach the new tree, mark it dirty or count towards its missions.
    const Ref oldUnit = Stage().GetOrCreateUnitData("Cleaner_0", "Cleaner");
    const CurrencyProvider oldGems = Gems();

    UserData::OverwriteUserDataFromByteArray(UserData::ExportUserDataToByteArray(UserData::Main()).value());
    oldUnit->LevelUp();
    oldGems.Earn(5);
    EXPECT_FALSE(UserData::Main().IsDirty());
    EXPECT_FALSE(Quests().IsMissionCompleted("Hire"));
    EXPECT_EQ(Stage().TryGetUnitLevel("Cleaner_0"), 0);
    EXPECT_EQ(Gems().GetAmount(), 0);
}

} // namespace
} // namespace velmora
