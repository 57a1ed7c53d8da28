#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// The files of the local services. Each function throws on failure unless it says otherwise.
namespace velmora::LocalFiles {

/// A file name that stands for any id and never leaves its folder.
std::string NameFor(std::string_view id, std::string_view extension);

/// A crash leaves the old file or the new one, whole.
void WriteJson(const std::filesystem::path& file, const nlohmann::json& value);

/// Deletes what `WriteJson` left in the folder and below it in a game that was killed while it wrote: the temporary
/// files of writers that no longer run. A failure is only logged.
void RemoveLeftovers(const std::filesystem::path& folder);

/// For state that can be done without: a failure is only logged.
void TryWriteJson(const std::filesystem::path& file, const nlohmann::json& value);

nlohmann::json ReadJson(const std::filesystem::path& file);

/// An empty object when the file is missing or holds anything else.
nlohmann::json ReadObjectOrEmpty(const std::filesystem::path& file);

/// On one line, with invalid UTF-8 replaced.
std::string ToText(const nlohmann::json& value);

/// Writes the next of a folder's numbered files, deletes all but the newest `keptCount`, and returns the number.
std::string AddNumbered(const std::filesystem::path& folder, const nlohmann::json& value, std::size_t keptCount);

} // namespace velmora::LocalFiles
