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

constexpr Defaults FrameDefaults{1, 3};
constexpr Defaults HeadlessDefaults{10, 3};
constexpr Defaults StartDefaults{0, 5};
constexpr Defaults MemoryDefaults{120, 1};

CLI::App& AddMeasurement(CLI::App& app, const char* name, const char* description, Defaults defaults,
                         SpeedOptions& options) {
    CLI::App& command = *app.add_subcommand(name, description);
    command.add_option("--minutes", options.minutes, "Game minutes to measure")
        ->default_val(defaults.minutes)
        ->check(CLI::NonNegativeNumber);
    command.add_option("--runs", options.runs, "How often to measure")
        ->default_val(defaults.runs)
        ->check(CLI::PositiveNumber);
    return command;
}

int Run(int argc, char** argv) {
    SpeedOptions options{.assets = Files::ProgramFolder().parent_path() / "assets"};
    std::filesystem::path dataDirectory;
    bool isPreparing = false;

    CLI::App app("Measures Velmora in its fullest hotel");
    app.require_subcommand(1);
    app.add_option("--assets", options.assets, "The folder that the content build made");
    app.add_option("--seed", options.seed, "The same seed gives the same game");
    CLI::App& frames = AddMeasurement(app, "frames", "A frame's work, the whole frame, and the world's draw calls",
                                      FrameDefaults, options);
    frames.add_option("--picture", options.picture, "Leave a picture of the last frame here");
    CLI::App& headless =
        AddMeasurement(app, "headless", "Game time against wall time, without a window", HeadlessDefaults, options);
    CLI::App& start = AddMeasurement(app, "start", "From process start to the stage", StartDefaults, options);
    CLI::App& memory =
        AddMeasurement(app, "memory", "Memory over game time and stage switches", MemoryDefaults, options);
    CLI::App& startIn = *app.add_subcommand("start-in", "One start in a data directory, for \"start\"");
    startIn.add_option("data-dir", dataDirectory)->required();
    startIn.add_flag("--prepare", isPreparing, "Only make a save that stands in the fullest hotel");
    startIn.add_option("--assets", options.assets);
    startIn.add_option("--seed", options.seed);
    CLI11_PARSE(app, argc, argv);

    if (frames) Measurements::Frames(options);
    if (headless) Measurements::Headless(options);
    if (start) Measurements::Start(options);
    if (memory) Measurements::Memory(options);
    if (startIn) Measurements::StartIn(options, dataDirectory, isPreparing);
    return 0;
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) try { return velmora::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "velmora-speed: {}\n", error.what());
    return 1;
}
