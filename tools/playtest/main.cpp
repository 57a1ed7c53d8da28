#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "playtest/gallery/Gallery.h"

#include <CLI/CLI.hpp>

#include <atomic>

namespace velmora {
namespace {

Translation::ISOCode ParseLanguage(const std::string& code) {
    Translation::ISOCode language{};
    if (!boost::describe::enum_from_string(code.c_str(), language))
        throw std::runtime_error(code + " is not a column of the language table");
    return language;
}

int Run(int argc, char** argv) {
    GalleryOptions gallery{.assets = Files::ProgramFolder().parent_path() / "assets"};
    std::string language = "Default";
    std::pair<int, int> size{gallery.screenSize.x, gallery.screenSize.y};

    CLI::App app("Runs Velmora without a window");
    app.add_option("--gallery", gallery.folder, "Write a picture of every popup into this folder")->required();
    app.add_option("--only", gallery.only, "Only this section of the gallery");
    app.add_option("--language", language, "Default (English), KOR, JPN, TWN, ESP, FRA or DEU");
    app.add_option("--size", size, "The screen's width and height in pixels");
    app.add_option("--assets", gallery.assets, "The folder that the content build made");
    CLI11_PARSE(app, argc, argv);
    gallery.language = ParseLanguage(language);
    gallery.screenSize = {size.first, size.second};

    std::atomic<int> errorCount = 0;
    const Log::Listener counter([&](Log::Level level, std::string_view) { errorCount += level >= Log::Level::Error; });
    Gallery::Write(gallery);
    return errorCount == 0 ? 0 : 1;
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) try { return velmora::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
