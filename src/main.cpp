// velmora: reads the flags, picks the platform and runs the loop.

#include "app/Startup.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "platform/desktop/Window.h"

#include <CLI/CLI.hpp>

#include <random>

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// Beside the programs in the build folder, or in the shared folder of an installation.
fs::path DefaultAssets() {
    const fs::path prefix = Files::ProgramFolder().parent_path();
    return fs::is_directory(prefix / "share/velmora") ? prefix / "share/velmora" : prefix / "assets";
}

struct Flags {
    fs::path dataDirectory;
    fs::path assets = DefaultAssets();
};

void Play(const Flags& flags) {
    const JobWorkers workers;
    World world({.assets = flags.assets, .seed = std::random_device()()});
    Window window(Window::Mode::Visible);
    world.SetScreenSize(window.PixelSize());
    StartDesktopGame(flags.dataDirectory);
    window.Run(world);
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) try {
    velmora::Flags flags;
    CLI::App app("Velmora, a hotel run by cats");
    app.add_option("--data-dir", flags.dataDirectory, "Where the save and the log live");
    app.add_option("--assets", flags.assets, "The folder that the content build made");
    app.set_version_flag("--version", std::string(velmora::BuildSettings::Version));
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }

    velmora::Play(flags);
    return 0;
} catch (const std::exception& error) {
    // The log reaches the terminal and the data directory's file; the box reaches a player who started the game
    // from the desktop.
    velmora::Log::Error("{}", error.what());
    velmora::Window::ShowFatalError(error.what());
    return 1;
}
