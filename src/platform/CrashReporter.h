#pragma once

#include "platform/Answer.h"

namespace velmora {

/// Records errors, with the keys and log lines that were given before them.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// Checks that what the reporter, analytics and remote configuration stand on is available.
    virtual void Start(Answer<ServiceError> answer) = 0;

    virtual void ReportUncaughtExceptionsAsFatal() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& name, const std::string& value) = 0;
    virtual void AddLogLine(const std::string& line) = 0;
    virtual void ReportNonFatal(const std::string& message) = 0;
};

} // namespace velmora
