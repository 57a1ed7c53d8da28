/*
 * Adds a single job that reads a YAML map from asset name to installed font file, and copies each
 * font into the assets' fonts folder under that name.
 */
#include "content_build/FontStage.h"

#include "content_build/ContentBuilder.h"
#include "engine/core/Files.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace velmora {

void AddFontJobs(ContentBuilder& builder) {
    const auto list = builder.Content() / "fonts.yaml";
    builder.Add({"fonts", {list}, [list, folder = builder.Assets() / "fonts"] {
                     std::vector<std::filesystem::path> written;
                     for (const auto& entry : YAML::LoadFile(list)) {
                         const std::filesystem::path source = entry.second.Scalar();
                         // A missing font stops the job at its entry, after the fonts before it
                         // were written. YAML marks count lines from zero, hence the 1 added.
                         if (!is_regular_file(source))
                             throw std::runtime_error(fmt::format("{}:{}: the font {} is not installed", list.string(),
                                                                  entry.first.Mark().line + 1, source.string()));
                         Files::Write(written.emplace_back(folder / entry.first.Scalar()), Files::Read(source));
                     }
                     return written;
                 }});
}

} // namespace velmora
