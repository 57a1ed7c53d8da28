/*
 * Adds one job for each content file that is copied byte for byte to the same relative path under
 * the assets folder. The files are found while the jobs are added, but read only when a job runs.
 */
#include "content_build/CopyStage.h"

#include "content_build/ContentBuilder.h"
#include "engine/core/Files.h"

namespace velmora {

void AddCopyJobs(ContentBuilder& builder) {
    const auto copy = [&](const std::filesystem::path& file) {
        const auto name = file.lexically_relative(builder.Content());
        // The paths are captured by value, so the job holds no reference to this function's
        // locals.
        builder.Add({name.string(), {file}, [file, target = builder.Assets() / name] {
                         Files::Write(target, Files::Read(file));
                         return std::vector{target};
                     }});
    };

    copy(builder.Content() / "settings.json");
    std::ranges::for_each(Files::Find(builder.Content() / "services", ".json"), copy);
    std::ranges::for_each(Files::Find(builder.Content() / "pages", ".html"), copy);
    std::ranges::for_each(Files::Find(builder.Content() / "pages", ".css"), copy);
}

} // namespace velmora
