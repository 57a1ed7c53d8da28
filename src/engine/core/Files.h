#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file helpers. Each throws an error that names the file.
namespace velmora::Files {

std::string Read(const std::filesystem::path& file);

/// Creates the folder when it is missing. Not for what must survive a crash: the file is rewritten in place.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// The files with the extension in or below the folder, sorted; none when the folder is missing.
std::vector<std::filesystem::path> Find(const std::filesystem::path& folder, std::string_view extension);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

} // namespace velmora::Files
