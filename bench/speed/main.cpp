// velmora-speed: measures the game's speed and memory in its fullest hotel, and prints the figures as JSON lines.

#include "engine/core/Files.h"
#include "speed/Measurements.h"

#include <CLI/CLI.hpp>

namespace velmora {
namespace {

struct Defaults {
    double minutes;
    int runs;
};

// A quarter of a minute is 15 game seconds for each run.
constexpr Defaults FrameDefaults{0.25, 3};
constexpr Defaults HeadlessDefaults{10, 3};
// `Start` does not read the minutes: its runs end when the stage is reached.
constexpr Defaults StartDefaults{0, 5};
// With a sample every 10 minutes, 120 minutes give 13 lines before the switches begin, counting
// the one at the start.
constexpr Defaults MemoryDefaults{120, 1};

/// Each measurement has its own options, so that one's defaults never become another's.
struct Measurement {
    // Owned by the `CLI::App` that it was added to, so it is valid only as long as that lives.
    CLI::App* command;
    SpeedOptions options;
};

Measurement AddMeasurement(CLI::App& app, const char* name, const char* description, Defaults defaults) {
    return {app.add_subcommand(name, description), {.minutes = defaults.minutes, .runs = defaults.runs}};
}

// The parser keeps references to these fields and writes to them later, so `measurement` must not
// be moved or copied elsewhere between this call and the parsing.
void AddOptions(Measurement& measurement) {
    SpeedOptions& options = measurement.options;
    measurement.command->add_option("--minutes", options.minutes, "Game minutes to measure")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    measurement.command->add_option("--runs", options.runs, "How often to measure")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
}

int Run(int argc, char** argv) {
    SpeedOptions common{.assets = Files::ProgramFolder().parent_path() / "assets"};
    std::filesystem::path dataDirectory;
    bool isPreparing = false;

    CLI::App app("Measures Velmora in its fullest hotel");
    // Exactly one subcommand is required, so just one of the branches at the end runs.
    app.require_subcommand(1);
    app.add_option("--assets", common.assets, "The folder that the content build made");
    app.add_option("--seed", common.seed, "The same seed gives the same game");
    // The order matters: the indices used below for `--picture` and for choosing what to run are
    // positions in this array.
    std::array measurements{
        AddMeasurement(app, "frames", "A frame's work, the whole frame, and the world's draw calls", FrameDefaults),
        AddMeasurement(app, "headless", "Game time against wall time, without a window", HeadlessDefaults),
        AddMeasurement(app, "start", "From process start to the stage", StartDefaults),
        AddMeasurement(app, "memory", "Memory over game time and stage switches", MemoryDefaults)};
    for (Measurement& measurement : measurements) AddOptions(measurement);
    std::filesystem::path& picture = measurements[0].options.picture;
    measurements[0].command->add_option("--picture", picture, "Leave a picture of the last frame here");
    CLI::App& startIn = *app.add_subcommand("start-in", "One start in a data directory, for \"start\"");
    startIn.add_option("data-dir", dataDirectory)->required();
    startIn.add_flag("--prepare", isPreparing, "Only make a save that stands in the fullest hotel");
    // `RunChild` writes these two after the subcommand's name, so the subcommand declares them
    // itself. They fill the same fields as the options of the main command.
    startIn.add_option("--assets", common.assets);
    startIn.add_option("--seed", common.seed);
    // On a parsing error or a request for help this macro returns from `Run` with the parser's
    // exit code, and nothing is measured.
    CLI11_PARSE(app, argc, argv);

    // The shared values can be copied only now, as before the parsing they held just the defaults.
    for (Measurement& measurement : measurements) {
        measurement.options.assets = common.assets;
        measurement.options.seed = common.seed;
    }
    const auto isChosen = [&](int index) { return measurements[index].command->parsed(); };
    if (isChosen(0)) Measurements::Frames(measurements[0].options);
    if (isChosen(1)) Measurements::Headless(measurements[1].options);
    if (isChosen(2)) Measurements::Start(measurements[2].options);
    if (isChosen(3)) Measurements::Memory(measurements[3].options);
    // An app converts to true when it was parsed. This command has no minutes or runs of its own,
    // so the shared options are enough.
    if (startIn) Measurements::StartIn(common, dataDirectory, isPreparing);
    return 0;
}

} // namespace
} // namespace velmora

// An exception from a measurement ends here as a message and exit code 1. For a `start-in` child,
// that code is how the parent run learns that the start failed.
int main(int argc, char** argv) try { return velmora::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "velmora-speed: {}\n", error.what());
    return 1;
}
