/*
 * Appends events to a log file through a stream that is opened at the first event and again
 * whenever the file is full. The size is counted here as lines are written, and property changes
 * gather between events until the next line takes them along.
 */
#include "platform/desktop/services/FileAnalytics.h"

#include "engine/core/WallClock.h"
#include "platform/desktop/services/LocalFiles.h"

#include <nlohmann/json.hpp>

namespace velmora {

void FileAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // Must come before the line is built, since opening a file refills _changedProperties. The
    // size is tested before writing, so the last line may take the file past the limit.
    if (!_stream.is_open() || _size >= MaxFileSize) OpenFileWithRoom();

    const std::string line = LocalFiles::ToText({{"time", WallClock::UtcNow().ToString()},
                                                 {"event", name},
                                                 {"parameters", std::map(parameters.begin(), parameters.end())},
                                                 {"properties", std::exchange(_changedProperties, {})}});
    _stream << line << '\n';
    _size += line.size() + 1;
}

void FileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (std::exchange(_properties[name], value) != value) _changedProperties[name] = value;
}

// Analytics is never worth an error: what cannot be written is lost.
void FileAnalytics::OpenFileWithRoom() {
    // Closing a stream that is not open sets its fail bit, which a successful open clears again.
    _stream.close();
    std::error_code error;
    _size = std::filesystem::file_size(_file, error);
    if (error) _size = 0;
    if (_size >= MaxFileSize) {
        std::filesystem::rename(_file, _file.string() + ".old", error);
        _size = 0;
    }
    // A size of 0 also stands for a file just moved away or one whose size could not be read, and
    // starts it empty.
    _stream.open(_file, _size > 0 ? std::ios::app : std::ios::trunc);
    // The first line of a newly opened stream carries all properties, not just the changed ones.
    _changedProperties = _properties;
}

} // namespace velmora
