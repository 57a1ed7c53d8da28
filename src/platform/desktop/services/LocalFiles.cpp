/*
 * Stores JSON values as files and replaces each file in one step: the text goes to a temporary
 * file beside the target, which is then renamed over it. The temporary name carries the writer's
 * process id, and the cleanup reads that id back to tell an abandoned file from one still being
 * written. The numbered files and the forgiving variant build on the same write. Reading goes
 * through `Files::Read` and the JSON parser.
 */
#include "platform/desktop/services/LocalFiles.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace velmora::LocalFiles {

namespace fs = std::filesystem;

namespace {

/// Two games may share a folder, as the cloud's, so each writes under a name of its own.
fs::path TemporaryOf(const fs::path& file) {
    // Process 4711 writes `mails.json` as `mails.json.4711.tmp`. The name stays in the target's
    // folder, since a rename replaces a file in one step only within one file system.
    return fmt::format("{}.{}.tmp", file.string(), getpid());
}

/// The process that writes a temporary file, from its name.
std::optional<pid_t> WriterOf(const fs::path& file) {
    // The stem of `mails.json.4711.tmp` is `mails.json.4711`, whose own extension is `.4711`, so
    // the digits start at index 1.
    const std::string number = file.stem().extension().string();
    const auto isDigit = [](unsigned char c) { return std::isdigit(c) != 0; };
    if (file.extension() != ".tmp" || number.size() < 2 || !std::all_of(number.begin() + 1, number.end(), isDigit))
        return std::nullopt;
    return static_cast<pid_t>(std::strtol(number.c_str() + 1, nullptr, 10));
}

// Signal 0 delivers nothing and only checks that the process exists; EPERM means that it exists
// but may not be signalled.
bool IsRunning(pid_t process) {
    return kill(process, 0) == 0 || errno == EPERM;
}

// A file whose process id now belongs to another running program counts as in use and stays for
// the time being.
bool IsLeftover(const fs::directory_entry& entry) {
    const std::optional<pid_t> writer = WriterOf(entry.path());
    return writer && entry.is_regular_file() && !IsRunning(*writer);
}

} // namespace

// Bytes outside letters, digits, `-` and `_` become a percent sign and two hex digits, so `a/b`
// gives `a%2Fb`. The percent sign is escaped too, which keeps two different ids from sharing a
// name.
std::string NameFor(std::string_view id, std::string_view extension) {
    std::string name;
    for (const unsigned char c : id)
        name +=
            std::isalnum(c) || c == '-' || c == '_' ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    return name.append(extension);
}

void WriteJson(const fs::path& file, const nlohmann::json& value) {
    fs::create_directories(file.parent_path());
    const fs::path temporary = TemporaryOf(file);
    const std::string text = value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);

    const std::unique_ptr<FILE, decltype(&std::fclose)> stream(std::fopen(temporary.c_str(), "wb"), std::fclose);
    // The data must be on the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (!stream || std::fwrite(text.data(), 1, text.size(), stream.get()) != text.size() ||
        std::fflush(stream.get()) != 0 || fdatasync(fileno(stream.get())) != 0) {
        // The error is built before the cleanup, because `std::remove` may overwrite `errno`.
        const std::system_error error(errno, std::generic_category(), "Cannot write " + file.string());
        std::remove(temporary.c_str());
        throw error;
    }
    fs::rename(temporary, file);
}

void RemoveLeftovers(const fs::path& folder) {
    // The paths are gathered first, so that nothing is deleted while the iterator still walks the
    // folder.
    std::vector<fs::path> leftovers;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (IsLeftover(*entry)) leftovers.push_back(entry->path());

    for (const fs::path& leftover : leftovers)
        if (fs::remove(leftover, error))
            Log::Info("Removed {}, which a game left that ended while it wrote", leftover.string());
        else
            Log::Warning("Cannot remove {}: {}", leftover.string(), error.message());
}

// `fs::filesystem_error` derives from `std::system_error`, so a failed folder creation or rename
// is caught here as well.
void TryWriteJson(const fs::path& file, const nlohmann::json& value) try {
    WriteJson(file, value);
} catch (const std::system_error& error) {
    Log::Warning("{}", error.what());
}

nlohmann::json ReadJson(const fs::path& file) {
    return nlohmann::json::parse(Files::Read(file));
}

nlohmann::json ReadObjectOrEmpty(const fs::path& file) try {
    return fs::exists(file) ? ReadJson(file).get<nlohmann::json::object_t>() : nlohmann::json::object_t();
} catch (const std::exception& error) {
    Log::Warning("Ignoring {}: {}", file.string(), error.what());
    return nlohmann::json::object();
}

std::string ToText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string AddNumbered(const fs::path& folder, const nlohmann::json& value, std::size_t keptCount) {
    const auto files = Files::Find(folder, ".json");
    long newest = 0;
    for (const auto& file : files) newest = std::max(newest, std::strtol(file.stem().c_str(), nullptr, 10));

    const std::string number = fmt::format("{:06}", newest + 1);
    WriteJson(folder / (number + ".json"), value);
    // The new file is already written, so a failed write deletes nothing. With five older files
    // and a `keptCount` of 3, `i` takes 0, 1 and 2, and two older files remain beside the new one.
    // Deletion starts at the front of the list and so relies on `Files::Find` giving the oldest
    // first. The sum avoids an unsigned subtraction, which would wrap with few files.
    for (std::size_t i = 0; i + keptCount <= files.size(); ++i) fs::remove(files[i]);
    return number;
}

} // namespace velmora::LocalFiles
