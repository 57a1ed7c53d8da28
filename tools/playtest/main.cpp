// playtest: plays the real game without a window or in one, or writes the gallery of its popups.

#include "app/Startup.h"
#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/WallClock.h"
#include "engine/scene/World.h"
#include "game/flow/GameManager.h"
#include "game/save/UserData.h"
#include "game/tables/StageInfoTable.h"
#include "game/tutorial/TutorialManager.h"
#include "playtest/Playtest.h"
#include "playtest/ScratchFolder.h"
#include "playtest/gallery/Gallery.h"

#include <CLI/CLI.hpp>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// What the command line can set, with the values that hold when a flag is left out. An empty data
// directory, language, goal or stage means that none was given, and Play chooses its course by
// that.
struct Flags {
    fs::path assets = Files::ProgramFolder().parent_path() / "assets";
    fs::path dataDirectory;
    std::uint64_t seed = 1;
    std::string language;
    std::pair<int, int> size{720, 1280};
    std::string goal;
    double minutes = 0;
    bool hasMonkey = false;
    bool skipsTutorial = false;
    std::string stageId;
    double saveInterval = HeadlessOptions().minSaveIntervalSec;
    PlaytestOptions playtest;
    GalleryOptions gallery;
};

Translation::ISOCode ParseLanguage(const std::string& code) {
    // Starts at the enumeration's zero value, which is what an empty code returns. Other text must
    // match an enumerator's name.
    Translation::ISOCode language{};
    if (!code.empty() && !boost::describe::enum_from_string(code.c_str(), language))
        throw std::runtime_error(code + " is not a column of the language table");
    return language;
}

/// Goes to another hotel the way the world map would, unlocking it first.
bool MoveTo(Playtest& playtest, const std::string& stageId) {
    // A save that is already in this hotel needs no loading.
    if (UserData::Main().CurrentStageId() == stageId) return true;
    StageInfoTable::Instance().GetDataById(stageId); // throws for a stage that is not in the table
    // Comes after the lookup, so that an unknown id throws before the save is changed.
    UserData::Main().UnlockStage(stageId);
    GameManager::Instance()->LoadStage(stageId);
    return playtest.PlayUntilInHotel();
}

// Runs one game from start to report. Once a step has failed to reach its aim, isReached stays
// false and the later playing is skipped, but the report is still finished and printed.
bool Play(const Flags& flags) {
    // Parsed before anything is started, so a misspelt language costs no game.
    const Translation::ISOCode language = ParseLanguage(flags.language);
    // Only a game without a data directory of its own needs one, so a killed game leaves nothing behind.
    std::optional<ScratchFolder> scratch;
    // Declared before the world and so destroyed after it: the folder object outlives the game
    // that saves there.
    if (flags.dataDirectory.empty()) scratch.emplace();
    World world({.assets = flags.assets, .seed = flags.seed, .screenSize = {flags.size.first, flags.size.second}});

    HeadlessOptions start{.dataDirectory = scratch ? scratch->Path() : absolute(flags.dataDirectory),
                          .minSaveIntervalSec = flags.saveInterval};
    // A new game gets the clock that repeats. For a save that is already there, that would lie in the past.
    if (exists(start.dataDirectory) && !is_empty(start.dataDirectory)) start.utcNow = WallClock::UtcNow();
    PlaytestOptions options = flags.playtest;
    // With a hotel chosen, the player turns down trips, which would take it away from there.
    if (!flags.stageId.empty()) options.trips = Player::Trips::Declined;
    Playtest playtest(options);
    StartHeadlessGame(start);
    // The world and the monkey share one seed, so a single number repeats both.
    if (flags.hasMonkey) playtest.LetMonkeyIn(flags.seed);

    bool isReached = playtest.PlayUntilInHotel();
    // A later hotel has no tutorial: a save that went on to it was through the tutorial anyway.
    if (const auto tutorial = TutorialManager::Instance(); isReached && flags.skipsTutorial && tutorial)
        tutorial->ForceCompleteAllTutorials();
    // A hotel that cannot be entered counts as a goal that was missed.
    if (isReached && !flags.stageId.empty()) isReached = MoveTo(playtest, flags.stageId);
    // Without the flag, the save keeps the language it has.
    if (!flags.language.empty()) UserData::GetFromMain<UserSettingData>().SetLanguage(language);
    // A goal goes before minutes. Minutes are game time and become seconds: 2.5 gives
    // PlayFor(150).
    if (isReached)
        isReached = flags.goal.empty() ? playtest.PlayFor(flags.minutes * 60) : playtest.PlayUntil(flags.goal);

    const PlaytestReport report = playtest.Finish(isReached);
    fmt::print("{}\n", report.ToJson());
    return report.IsPassed();
}

// Takes the flags by value, since it fills in the gallery's share of them. Passes only when
// nothing was logged as an error while the pictures were written.
bool WriteGallery(Flags flags) {
    flags.gallery.assets = flags.assets;
    flags.gallery.language = ParseLanguage(flags.language);
    flags.gallery.screenSize = {flags.size.first, flags.size.second};

    // Declared before the listener that refers to it, so it is still there until the listener is
    // gone. Being atomic, it counts correctly even when several threads log at once.
    std::atomic<int> errorCount = 0;
    // The comparison adds 1 for Error and above, and 0 for anything below.
    const Log::Listener counter([&](Log::Level level, std::string_view) { errorCount += level >= Log::Level::Error; });
    Gallery::Write(flags.gallery);
    return errorCount == 0;
}

int Run(int argc, char** argv) {
    Flags flags;
    CLI::App app("Runs Velmora without a window, or in one");
    // Exactly one of the group's options has to be given; none or two is a parse error. So Play
    // gets either a goal or a positive number of minutes.
    CLI::App& task = *app.add_option_group("Task")->require_option(1);
    task.add_option("--until", flags.goal,
                    "Play until a pad of the current stage is paid, a stage is entered, or \"end\"");
    task.add_option("--minutes", flags.minutes, "Play for so many minutes of game time")->check(CLI::PositiveNumber);
    // The option is kept, as it tells later whether a gallery was asked for, and --only depends on
    // it.
    auto* gallery =
        task.add_option("--gallery", flags.gallery.folder, "Write a picture of every popup into this folder");

    app.add_option("--data-dir", flags.dataDirectory, "Go on from the save in this folder, and keep it there");
    app.add_option("--assets", flags.assets, "The folder that the content build made");
    app.add_option("--seed", flags.seed, "The same seed gives the same game");
    app.add_option("--language", flags.language, "Default (English), KOR, JPN, TWN, ESP, FRA or DEU");
    // A pair takes two values, as in --size 720 1280.
    app.add_option("--size", flags.size, "The screen's width and height in pixels");
    app.add_flag("--monkey", flags.hasMonkey,
                 "Let a monkey tap, drag, resize, change the language and the day, and break the online services");
    app.add_flag("--skip-tutorial", flags.skipsTutorial, "Play as one who has been through the whole tutorial");
    app.add_option("--stage", flags.stageId,
                   "Play in this hotel and stay there, such as Stage_003, unlocking it if need be");
    app.add_option("--save-interval", flags.saveInterval, "Write the save at most once in so many game seconds")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--real-time", flags.playtest.isRealTime, "Keep to the pace of the clock on the wall");
    app.add_flag("--window", flags.playtest.isInWindow,
                 "Play in a window on the X display, at the clock's pace, steering with the display's own pointer");
    app.add_flag("--print-playtime", flags.playtest.printsPlaytime,
                 "Print the save's play time four times a game second, for a check that kills the process");
    app.add_option("--screenshots", flags.playtest.screenshots, "Write a picture for each minute into this folder");
    app.add_flag("--verbose", flags.playtest.isVerbose, "Print each of the player's errands");
    app.add_option("--only", flags.gallery.only, "Only this section of the gallery")->needs(gallery);
    // Returns from Run on a bad command line and for --help, before any worker is started.
    CLI11_PARSE(app, argc, argv);

    // Lives until Run returns, and so longer than the world that Play makes.
    const JobWorkers workers;
    return (*gallery ? WriteGallery(flags) : Play(flags)) ? 0 : 1;
}

} // namespace
} // namespace velmora

// What Run throws, such as for an unknown language, ends as one line on standard error and the
// same exit code 1 as a failed playtest.
int main(int argc, char** argv) try { return velmora::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
