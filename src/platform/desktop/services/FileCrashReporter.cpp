/*
 * Gathers context for error reports (user, keys and the latest log lines) and writes it out with
 * each new error. Errors arrive by two ways, the log listener for uncaught ones and ReportNonFatal
 * for the others, and meet in Report. One mutex guards all of the gathered state, as calls may
 * come from several threads.
 */
#include "platform/desktop/services/FileCrashReporter.h"

#include "engine/core/BuildSettings.h"
#include "engine/core/WallClock.h"
#include "platform/desktop/services/Answers.h"
#include "platform/desktop/services/LocalFiles.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

constexpr std::size_t KeptLines = 50;
constexpr std::size_t MaxTextSize = 4096;

} // namespace

// The listener captures this and is the last member declared, so it is built after the state that
// Report uses and destroyed before it.
FileCrashReporter::FileCrashReporter(std::filesystem::path folder)
    : _folder(std::move(folder)), _exceptionListener([this](Log::Level level, std::string_view message) {
          if (level == Log::Level::Exception) Report(std::string(message), true);
      }) {}

// A folder that takes no reports, as on a read-only disk, leaves the reports in the log alone: no reason not to play.
void FileCrashReporter::Start(Answer<ServiceError> answer) {
    if (const ServiceError error = ErrorOf([&] { std::filesystem::create_directories(_folder); }))
        Log::Warning("Crash reports are not kept: {}", *error);
    Answers::Post(std::move(answer), ServiceError());
}

void FileCrashReporter::ReportUncaughtExceptionsAsFatal() {
    const std::lock_guard lock(_mutex);
    _isUncaughtFatal = true;
}

void FileCrashReporter::SetUserId(const std::string& userId) {
    const std::lock_guard lock(_mutex);
    _userId = userId;
}

void FileCrashReporter::SetCustomKey(const std::string& name, const std::string& value) {
    const std::lock_guard lock(_mutex);
    // Takes at most the first MaxTextSize bytes; a shorter value is taken whole.
    _keys[name].assign(value, 0, MaxTextSize);
}

void FileCrashReporter::AddLogLine(const std::string& line) {
    const std::lock_guard lock(_mutex);
    _lines.push_back(line.substr(0, MaxTextSize));
    // Drops the oldest line once there are 51, so the log part of a report stays within 50 lines
    // of 4096 bytes.
    if (_lines.size() > KeptLines) _lines.pop_front();
}

void FileCrashReporter::ReportNonFatal(const std::string& message) {
    Report(message, false);
}

// The lock is held to the end, file writing included. Nothing in here may log at the Exception
// level: the listener would call Report again, and a std::mutex cannot be locked twice by one
// thread.
void FileCrashReporter::Report(const std::string& message, bool isUncaught) {
    const std::lock_guard lock(_mutex);
    // The limit is tested first, so a full set takes no more messages. As it equals the number of
    // files kept, a run cannot push out its own first reports. Messages are compared whole, though
    // written clipped, and the first report of a text decides its isFatal.
    if (_reported.size() >= KeptReports || !_reported.insert(message).second) return;

    const nlohmann::json report{{"time", WallClock::UtcNow().ToString()},
                                {"version", BuildSettings::Version},
                                {"isFatal", isUncaught && _isUncaughtFatal},
                                {"message", message.substr(0, MaxTextSize)},
                                {"userId", _userId},
                                {"keys", _keys},
                                {"log", _lines}};
    // A report that cannot be written is dropped: this may run inside the log, which has the message already.
    ErrorOf([&] { LocalFiles::AddNumbered(_folder, report, KeptReports); });
}

} // namespace velmora
