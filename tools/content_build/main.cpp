// content-build: turns the text under content/ into the assets that the game loads.

#include "content_build/ContentBuilder.h"
#include "content_build/CopyStage.h"
#include "content_build/FontStage.h"
#include "content_build/art/ArtStage.h"
#include "content_build/art/ContactSheet.h"
#include "content_build/documents/DocumentCompiler.h"
#include "content_build/sound/SoundStage.h"
#include "content_build/tables/TableStage.h"

#include <fmt/format.h>

// Returns 0 on success, 1 when the build reports errors or something throws, and 2 for wrong
// arguments. The handler belongs to the whole function, so it also covers setting up the builder
// and its jobs.
int main(int argc, char** argv) try {
    using namespace velmora;
    // Needs at least one input after the output file; with fewer arguments, "--sheet" is checked
    // as a content folder below.
    if (argc > 3 && std::string_view(argv[1]) == "--sheet") {
        WriteContactSheet(argv[2], {argv + 3, argv + argc});
        return 0;
    }
    if (argc != 3 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr, "Usage: content-build CONTENT_FOLDER ASSETS_FOLDER\n"
                           "       content-build --sheet OUT.png FILE_OR_FOLDER...\n");
        return 2;
    }

    ContentBuilder builder(argv[1], argv[2]);
    AddDocumentJobs(builder);
    AddArtJobs(builder);
    AddSoundJobs(builder);
    AddFontJobs(builder);
    AddCopyJobs(builder);
    AddTableJobs(builder);

    // Reported errors come back as a list, so that one run can print several.
    const auto report = builder.Run();
    for (const auto& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
