#pragma once

#include "engine/core/Log.h"
#include "platform/CrashReporter.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>

namespace velmora {

/// Writes a report file for each distinct error of a run, and keeps the newest few.
class FileCrashReporter : public CrashReporter {
public:
    static constexpr std::size_t KeptReports = 20;

    explicit FileCrashReporter(std::filesystem::path folder);

    void Start(Answer<ServiceError> answer) override;
    void ReportUncaughtExceptionsAsFatal() override;
    void SetUserId(const std::string& userId) override;
    void SetCustomKey(const std::string& name, const std::string& value) override;
    void AddLogLine(const std::string& line) override;
    void ReportNonFatal(const std::string& message) override;

private:
    void Report(const std::string& message, bool isUncaught);

    const std::filesystem::path _folder;

    /// The log may be written from any thread.
    std::mutex _mutex;
    bool _isUncaughtFatal = false;
    std::string _userId;
    std::map<std::string, std::string> _keys;
    std::deque<std::string> _lines;
    std::set<std::string> _reported;

    Log::Listener _exceptionListener;
};

} // namespace velmora
