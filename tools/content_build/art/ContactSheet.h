#pragma once

#include <filesystem>
#include <vector>

namespace velmora {

/// Writes one labelled picture of every sprite in the given SVG files and folders, for an artist to look at.
void WriteContactSheet(const std::filesystem::path& png, const std::vector<std::filesystem::path>& sources);

} // namespace velmora
