/*
 * Tests the way from the start of the game to its first stage, and the switch between stages. A
 * test sets options or files first, as they must be in place before StartGame, may then swap a
 * service of the Platform for a failing one before time runs, and either goes on with BootGame or
 * ends in ExpectStopWith. The data folder lives through the starts within one test, so the saves,
 * backups and crash reports of one start are there for the next. Two of the BootPicture tests draw
 * every frame and compare the loading bar with the time of the load.
 */
#include "engine/canvas/Slider.h"
#include "engine/core/Files.h"
#include "engine/core/WallClock.h"
#include "engine/render/GraphicsDevice.h"
#include "game/flow/GameManager.h"
#include "game/foundation/ResourceService.h"
#include "game/foundation/ServerTime.h"
#include "game/save/UserData.h"
#include "game/services/FakeHttp.h"
#include "game/widgets/LoadingPanel.h"
#include "platform/desktop/services/ConsentForm.h"
#include "platform/desktop/services/FileCrashReporter.h"
#include "platform/desktop/services/SandboxStore.h"
#include "support/ReadOnlyFolder.h"
#include "support/game/GameTest.h"

#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// Like the types below, keeps the real service and fails one step of it, so a boot that stops has
// stopped at that step.
struct BrokenCrashReporter : FileCrashReporter {
    using FileCrashReporter::FileCrashReporter;
    void Start(Answer<ServiceError> answer) override { Answers::Post(answer, "unavailable"); }
};

struct BrokenConsentForm : ConsentForm {
    using ConsentForm::ConsentForm;
    void ShowFormIfRequired(Answer<ServiceError> answer) override { Answers::Post(answer, "no form"); }
};

// Fails while the consent information is updated, where BrokenConsentForm fails at the form
// itself.
struct UnreachableConsent : ConsentForm {
    using ConsentForm::ConsentForm;
    void UpdateInformation(bool, Answer<ServiceError> answer) override { Answers::Post(answer, "unreachable"); }
};

struct OfflineStore : SandboxStore {
    OfflineStore() : SandboxStore({}, {}, {}) {}
    void Connect(const std::string&, Answer<ServiceError> answer) override { Answers::Post(answer, "offline"); }
};

class Boot : public GameTest {
protected:
    bool IsInStage() { return GetWorld().SceneAddress() == "Scenes/Stage_001"; }

    // Puts `appConfig` as raw JSON into a config file and points settings.json at that file. Both
    // must be written before StartGame. A quoted empty string, for instance, becomes
    // {"app_config": ""}, which parses but is no object.
    void StartWithConfig(const std::string& appConfig) {
        const fs::path file = TempFolder() / "config.json";
        Files::Write(file, fmt::format(R"({{"app_config": {}}})", appConfig));
        Files::Write(options.dataDirectory / "settings.json",
                     fmt::format(R"({{"remoteConfigSource": "{}"}})", file.string()));
        StartGame();
    }

    // The boot must wait at the notice: the app quits only after the button is tapped, and the
    // stage is not reached. Takes the logged errors at the end, so a later TakeErrors in the same
    // test does not see them.
    void ExpectStopWith(const std::string& message, const std::string& button = "OK") {
        RunFor(2);
        EXPECT_TRUE(IsTextShown(message));
        EXPECT_FALSE(TheDevice().hasQuit);
        TapText(button);
        RunFor(1);
        EXPECT_TRUE(TheDevice().hasQuit);
        EXPECT_FALSE(IsInStage());
        TakeErrors();
    }

    /// Leaves a save and a backup with so many gems.
    void PlayAndQuitWithGems(int gems) {
        BootGame();
        // Earns just the difference, so the balance becomes `gems` whatever it was: from 20, 77 -
        // 20 = 57 are added.
        UserData::GetCurrencyProvider(CurrencyType::Gem).Earn(gems - Gems());
        RestartGame();
        RestartWorld();
    }

    static std::int64_t Gems() { return UserData::GetCurrencyProvider(CurrencyType::Gem).GetAmount(); }
};

TEST_F(Boot, AFirstStartAsksForTermsAndConsentAndALaterOneDoesNot) {
    options.skipsFirstQuestions = false;
    StartGame();
    RunFor(2);
    EXPECT_FALSE(FindShown("ConsentForm"));
    TapText("Agree");
    RunFor(2);
    PressKey(Key::Back);
    EXPECT_FALSE(IsInStage());
    TapText("ConsentDecline");
    BootGame();
    EXPECT_TRUE(IsInStage());
    EXPECT_LT(std::abs((ServerTime::Now() - WallClock::UtcNow()).TotalSeconds()), 0.1);
    EXPECT_TRUE(RunUntil([&] { return !FindShown("LoadingPanel"); }));

    // No tap here: the answers must have been saved, so the restart goes straight to the stage.
    RestartGame();
    EXPECT_TRUE(IsInStage());
}

TEST_F(Boot, StopsWhenTheConsentOrTheAppServicesFail) {
    StartGame();
    // Replaced before ExpectStopWith lets time run, so the boot meets the failing form. Each
    // StartGame below gets its own replacement.
    Platform::Current().consent = std::make_unique<BrokenConsentForm>(TempFolder() / "consent.json");
    ExpectStopWith("PopupLoadingFailure");

    StartGame();
    Platform::Current().consent = std::make_unique<UnreachableConsent>(TempFolder() / "consent.json");
    ExpectStopWith("PopupLoadingFailure");

    StartGame();
    Platform::Current().crashReporter = std::make_unique<BrokenCrashReporter>(TempFolder());
    const FakeHttp& http = FakeHttp::Install({});
    ExpectStopWith("PopupLoadingFailure");
    EXPECT_THAT(http.bodies, IsEmpty());
}

TEST_F(Boot, StopsAtAnUnusableConfiguration) {
    // In turn a string where an object belongs, a missing forceUpdateVersion and one that is no
    // version number.
    for (const char* config : {R"("")", R"({"ios": {"reviewerVersion": "0.0.0"}})",
                               R"({"ios": {"reviewerVersion": "0.0.0", "forceUpdateVersion": "soon"}})"}) {
        StartWithConfig(config);
        ExpectStopWith("PopupLoadingFailure");
    }
    // One report for each of the three starts; the data folder is kept between them.
    EXPECT_EQ(Files::Find(options.dataDirectory / "crash-reports", ".json").size(), 3);
}

TEST_F(Boot, AForcedUpdateNeverReachesTheStage) {
    // The device counts as iOS until isAndroid is set, so 99.0.0 blocks the first two starts,
    // while 0.1.0 lets the third through.
    const std::string config = R"({"android": {"forceUpdateVersion": "0.1.0"},
                                   "ios": {"reviewerVersion": "0.0.0", "forceUpdateVersion": "99.0.0"}})";
    StartWithConfig(config);
    ExpectStopWith("VersionIsLow", "Cancel");
    EXPECT_THAT(TheDevice().openedLinks, IsEmpty());

    StartWithConfig(config);
    ExpectStopWith("VersionIsLow", "OK");
    EXPECT_THAT(TheDevice().openedLinks, ElementsAre(Platform::Current().settings.appMarketUrl));

    StartWithConfig(config);
    TheDevice().isAndroid = true;
    BootGame();
}

TEST_F(Boot, StopsWithoutTheServersTime) {
    // A reply that arrives but holds no time counts the same as no connection.
    for (const HttpReply& reply : {HttpReply{HttpResult::ConnectionError}, HttpReply{HttpResult::Success, "{}"}}) {
        StartGame();
        FakeHttp::Install(reply);
        ExpectStopWith("NetworkError");
    }
}

TEST_F(Boot, GoesOnBehindTheNoticeWhenTheOnlineServicesFail) {
    StartGame();
    // Unlike the consent and the crash reporter, the store may fail without stopping the boot:
    // BootGame still goes through, one error is logged, and the player gets a notice whose OK
    // quits.
    Platform::Current().store = std::make_unique<OfflineStore>();
    BootGame();
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_TRUE(IsTextShown("InitializingFailedClose"));
    TapText("OK");
    EXPECT_TRUE(TheDevice().hasQuit);
}

TEST_F(Boot, AnyOtherErrorShowsTheQuitNotice) {
    StartGame();
    UserData::Main().EnterStage("Stage_999");
    ExpectStopWith("PopupLoadingFailure");
}

TEST_F(Boot, ADamagedSaveGivesWayToItsBackup) {
    PlayAndQuitWithGems(77);
    Files::Write(options.dataDirectory / "UserData.json", "damaged");
    StartGame();
    RunFor(1);
    EXPECT_TRUE(IsTextShown("SaveRestoredFromBackup"));
    TapText("OK");
    BootGame();
    EXPECT_EQ(Gems(), 77);
    EXPECT_EQ(Files::Read(options.dataDirectory / "UserData.json.unreadable-1"), "damaged");
    TakeErrors();
}

TEST_F(Boot, WithoutAGoodBackupThePlayerChoosesAndTheFilesAreKept) {
    PlayAndQuitWithGems(77);
    for (const char* file : {"UserData.json", "UserData.json.bak"})
        Files::Write(options.dataDirectory / file, "damaged");
    StartGame();
    ExpectStopWith("SaveUnreadable", "Quit");

    options.skipsFirstQuestions = false;
    StartGame();
    // Neither the quit nor this new start touches the file. It is moved aside only once StartAnew
    // is chosen.
    EXPECT_EQ(Files::Read(options.dataDirectory / "UserData.json"), "damaged");
    TapText("StartAnew");
    TapText("Agree");
    BootGame();
    EXPECT_NE(Gems(), 77);
    EXPECT_EQ(Files::Read(options.dataDirectory / "UserData.json.unreadable-1"), "damaged");
    TakeErrors();
}

TEST_F(Boot, PlaysOnBehindTheSaveNoticeOnAReadOnlyDataFolder) {
    for (const bool hasSave : {true, false}) {
        SCOPED_TRACE(hasSave ? "a save" : "a new player");
        if (hasSave) PlayAndQuitWithGems(77);
        if (!hasSave) fs::remove_all(options.dataDirectory);
        fs::create_directories(options.dataDirectory);
        const std::string save = hasSave ? Files::Read(options.dataDirectory / "UserData.json") : "";
        {
            const ReadOnlyFolder readOnly(options.dataDirectory);
            // Some users, such as root, can write despite the folder's mode, and then the case
            // cannot be tested.
            if (!readOnly.IsReadOnly()) GTEST_SKIP() << "This system cannot make a folder read-only";
            StartGame();
            BootGame();
            RunFor(2);
            EXPECT_TRUE(IsInStage());
            EXPECT_TRUE(IsTextShown("SaveFailed"));
            EXPECT_EQ(Gems(), hasSave ? 77 : 0);
            // Ends the game while the folder is still read-only, so that a last save cannot change
            // the file that is compared below.
            RestartWorld();
        }
        if (hasSave) EXPECT_EQ(Files::Read(options.dataDirectory / "UserData.json"), save);
    }
}

TEST_F(Boot, AStartRemovesWhatAGameKilledWhileItWroteLeft) {
    // Makes a process number whose process has ended: the child exits at once, and waitpid clears
    // it away, since an unreaped child still counts as existing. _exit skips the exit handlers and
    // buffers that the child has copied from the test.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // The store's, the mailbox's and the cloud's files, as a kill in the middle of their writes leaves them.
    const std::vector<fs::path> leftovers{options.dataDirectory / fmt::format("pending-purchases.json.{}.tmp", gone),
                                          options.dataDirectory / fmt::format("mail/A1B2C3.json.{}.tmp", gone),
                                          options.dataDirectory / fmt::format("cloud/main.json.{}.tmp", gone)};
    // Another game that shares the cloud may be writing this one.
    const fs::path written = options.dataDirectory / fmt::format("cloud/main.json.{}.tmp", getppid());
    for (const fs::path& file : leftovers) Files::Write(file, "{");
    Files::Write(written, "{");

    BootGame();
    for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    // getppid names a process that still runs, so its file must stay.
    EXPECT_TRUE(fs::exists(written));
}

TEST_F(Boot, TheDayChangesOnceAtMidnightAndOnAStartOnALaterDay) {
    // Counts the day changes within the next `seconds`. The connection hangs on `listener` and
    // must end with it, because the lambda writes to the local `count`.
    const auto countDayChanges = [&](double seconds) {
        int count = 0;
        const Referable listener;
        GameManager::Instance()->OnDayChanged.Connect(listener, [&] { ++count; });
        RunFor(seconds);
        return count;
    };
    options.utcNow = DateTime(2025, 6, 2, 23, 59, 50);
    BootGame();
    EXPECT_EQ(countDayChanges(3), 1) << "a new save has never been connected";
    RestartGame();
    EXPECT_EQ(countDayChanges(3), 0);

    UserData::GetFromMain<UserProfileData>().AddDailyAdsWatched("product");
    // The start left 10 seconds to midnight. The 3 since the restart and these 8 make 11, so
    // midnight passes once, and the ads counted for the old day go back to 0.
    EXPECT_EQ(countDayChanges(8), 1);
    EXPECT_EQ(UserData::GetFromMain<UserProfileData>().GetDailyAdsWatched("product"), 0);

    options.utcNow = DateTime(2025, 6, 5);
    RestartGame();
    // Whole days were skipped, yet one change comes, not one for each day.
    EXPECT_EQ(countDayChanges(3), 1);
}

TEST_F(Boot, ProgressReachesTheFileEverySecondEvenWhenAListenerFails) {
    options.minSaveIntervalSec = 0;
    BootGame();
    GameManager::Instance()->OnEverySeconds.Connect(GetWorld().Root(), [] { throw std::runtime_error("fault"); });
    RunFor(1.5);
    UserData::GetFromMain<UserTimeData>().AddPlaytimeSec(500);
    // 1.5 seconds hold the first tick and 1.1 more reach the second, which saves the 500. The
    // listener throws at both, hence two errors.
    RunFor(1.1);
    // Writes may still be under way, so the file is read only once they are done.
    UserData::WaitForWrites();
    EXPECT_GE(UserData::GetUserDataSummary(Files::Read(options.dataDirectory / "UserData.json")).PlaytimeSec, 500);
    EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(Boot, ASwitchReplacesTheSceneBehindThePanel) {
    BootGame();
    RunFor(2);
    const Ref<SceneObject> oldObject = Place("name: Old");
    GameManager::Instance()->LoadStage(Consts::DefaultStageId);
    EXPECT_TRUE(FindShown("LoadingPanel"));
    EXPECT_TRUE(oldObject);
    EXPECT_TRUE(RunUntil([&] { return !FindShown("LoadingPanel"); }));
    EXPECT_FALSE(oldObject);
}

class BootPicture : public Boot {
protected:
    /// Where the bar was sent in each frame of a load: `from` plus `span` times the seconds since the load began, up
    /// to one.
    static void ExpectTheCourseOfALoad(std::span<const float> load, float from, float span) {
        for (std::size_t frame = 0; frame < load.size(); ++frame) {
            // Frame 0 already has one frame of time behind it. At 60 frames a second, frame 29 is
            // at 0.5 seconds, and 0.35 + 0.64 * 0.5 = 0.67.
            const double seconds = static_cast<double>(frame + 1) * FrameTime;
            EXPECT_NEAR(load[frame], from + span * std::min(seconds, 1.0), 1e-4)
                << "frame " << frame << " of " << testing::PrintToString(std::vector(load.begin(), load.end()));
        }
    }

    static Ref<LoadingPanel> FindPanel() {
        return GameManager::Instance()->Object().GetComponentInChildren<LoadingPanel>();
    }

    // What the slider shows, which can differ from LoadingPanel::Progress, the value the bar is
    // sent to.
    static float ShownValue(const LoadingPanel& panel) {
        return panel.Object().GetComponentInChildren<Slider>()->Value();
    }
};

TEST_F(BootPicture, TheBarFollowsTheTimeOfTheLoadAndTheStageComesOnceThePagesAreUp) {
    Graphics();
    StartGame();
    std::vector<float> course;
    std::vector<float> shown;
    float shareAtTheStage = 0;
    for (int frame = 0; frame < 600 && !IsInStage(); ++frame) {
        Step();
        Graphics().DrawFrame();
        const Ref<LoadingPanel> panel = FindPanel();
        if (!panel) continue;
        course.push_back(panel->Progress());
        shown.push_back(ShownValue(*panel));
        shareAtTheStage = Texture::PreloadProgress();
    }
    ASSERT_TRUE(IsInStage());
    EXPECT_EQ(shareAtTheStage, 1) << "the stage was built before its pages were up";
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);

    // The boot's own steps end at 0.35, the load moves on from there by its time, and the stage fills the bar.
    const auto load = std::ranges::find_if(course, [](float value) { return value > 0.35F; });
    std::vector<float> steps;
    // A step can last many frames, so repeats are merged. One passed within a single frame is not
    // seen, so `steps` needs only to be a part of the list.
    std::ranges::unique_copy(std::span(course.begin(), load), std::back_inserter(steps));
    EXPECT_TRUE(std::ranges::includes(std::vector{0.0F, 0.1F, 0.15F, 0.2F, 0.3F, 0.35F}, steps))
        << testing::PrintToString(steps);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), 0.35F);
    ASSERT_GE(course.end() - load, 3) << testing::PrintToString(course);
    // The last frame is left out: there the stage sets the bar to 1, while the load alone stops at
    // 0.35 + 0.64 = 0.99.
    ExpectTheCourseOfALoad(std::span(load, course.end() - 1), 0.35F, 0.64F);
    EXPECT_EQ(course.back(), 1);
}

TEST_F(BootPicture, OnASwitchTheBarFollowsTheTimeOfTheLoadAndTheStageComesOnceTheNextHotelsPagesAreUp) {
    Graphics();
    BootGame();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        Graphics().DrawFrame();
    }
    const Ref<SceneObject> oldObject = Place("name: Old");
    GameManager::Instance()->LoadStage("Stage_002");
    std::vector<float> course;
    std::vector<float> shown;
    float shareAtTheStage = 0;
    for (int frame = 0; frame < 600 && oldObject; ++frame) {
        // The switch reads this share before the frame, and builds the stage in the frame once it is whole.
        shareAtTheStage = Texture::PreloadProgress();
        Step();
        Graphics().DrawFrame();
        const Ref<LoadingPanel> panel = FindPanel();
        // The frame that removes the old scene is not recorded, so `course` ends with the load and
        // is compared to its very end below.
        if (!oldObject || !panel) continue;
        course.push_back(panel->Progress());
        shown.push_back(ShownValue(*panel));
        if (frame == 15) Screenshot("switch-iris");
        // Taken as the bar crosses 0.3, which happens once, as the bar must not go back.
        if (shown.size() > 1 && shown.back() > 0.3F && shown[shown.size() - 2] <= 0.3F) Screenshot("switch-loading");
    }
    ASSERT_FALSE(oldObject);
    EXPECT_EQ(shareAtTheStage, 1) << "the stage was built before its pages were up";
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);

    // The bar stands at 0 while the iris closes. Pages that found no layer under the old hotel would count as up at
    // once, and the load would take no frame.
    const auto load = std::ranges::find_if(course, [](float value) { return value > 0; });
    EXPECT_TRUE(std::all_of(course.begin(), load, [](float value) { return value == 0; }));
    EXPECT_GE(course.end() - load, 3) << testing::PrintToString(course);
    ExpectTheCourseOfALoad(std::span(load, course.end()), 0, 0.99F);
    RunFor(1);
    Screenshot("switch-done");
}

TEST_F(BootPicture, TheFirstStart) {
    options.skipsFirstQuestions = false;
    StartGame();
    RunFor(1);
    Screenshot("boot-terms");
    TapText("Agree");
    RunFor(1);
    Screenshot("boot-consent");
}

} // namespace
} // namespace velmora
