#include "app/Startup.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/render/GraphicsDevice.h"
#include "game/save/UserData.h"
#include "playtest/Hotel.h"
#include "speed/Figures.h"
#include "speed/FullestHotel.h"
#include "speed/Measurements.h"

#include <GLES3/gl3.h>

namespace velmora::Measurements {
namespace {

/// In game time, far longer than a start takes.
constexpr double LongestBoot = 5 * 60;
/// How long the preparing run plays in the hotel before it leaves, so that the save is an ordinary one.
constexpr double PlayBeforeSaving = 10;

bool IsInFullestHotel() {
    return Hotel::IsReady() && UserData::Main().CurrentStageId() == FullestHotel::StageId;
}

void RunChild(const SpeedOptions& options, const std::filesystem::path& dataDirectory, bool isPreparing) {
    const std::string command =
        fmt::format("'{}' start-in '{}' --assets '{}' --seed {}{}", (Files::ProgramFolder() / "velmora-speed").string(),
                    dataDirectory.string(), options.assets.string(), options.seed, isPreparing ? " --prepare" : "");
    if (std::system(command.c_str()) != 0) throw std::runtime_error("A start failed: " + command);
}

void Prepare(const SpeedOptions& options, const std::filesystem::path& dataDirectory) {
    SpeedGame game(options, false, dataDirectory);
    game.EnterFullestHotel();
    for (const double end = Time::UnscaledNow() + PlayBeforeSaving; Time::UnscaledNow() < end;) game.Step();
    UserData::SaveData();
}

/// As the desktop game starts: each frame steps the world by the time that the last one took, so the boot's own
/// animations run in real time, and what the start costs beyond them is the wall time less the game time.
void Enter(const SpeedOptions& options, const std::filesystem::path& dataDirectory) {
    World world({.assets = options.assets, .seed = options.seed});
    Window window(Window::Mode::Offscreen);
    StartDesktopGame(dataDirectory);
    const double beforeFirstFrame = Figures::SecondsSinceProcessStart();
    auto lastFrame = std::chrono::steady_clock::now();
    do {
        if (Time::UnscaledNow() > LongestBoot) throw std::runtime_error("The start did not reach the stage");
        const auto now = std::chrono::steady_clock::now();
        world.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        window.Graphics().DrawFrame();
        glFinish();
    } while (!IsInFullestHotel());

    const double toStage = Figures::SecondsSinceProcessStart();
    fmt::print(R"({{"seconds_to_stage": {:.2f}, "boot_game_seconds": {:.2f}, "beyond_animations_seconds": {:.2f}, )"
               R"("before_first_frame_seconds": {:.2f}, "boot_frames": {}, "peak_mb": {:.1f}}})"
               "\n",
               toStage, Time::UnscaledNow(), toStage - Time::UnscaledNow(), beforeFirstFrame, Time::FrameCount(),
               Figures::PeakResidentMegabytes());
    std::fflush(stdout);
}

} // namespace

void Start(const SpeedOptions& options) {
    const ScratchFolder folder;
    RunChild(options, folder.Path(), true);
    for (int run = 1; run <= options.runs; ++run) RunChild(options, folder.Path(), false);
}

void StartIn(const SpeedOptions& options, const std::filesystem::path& dataDirectory, bool isPreparing) {
    if (isPreparing)
        Prepare(options, dataDirectory);
    else
        Enter(options, dataDirectory);
}

} // namespace velmora::Measurements
