/*
 * An interface for reporting events and user properties as plain text; event parameters are a list
 * of pairs, so they keep their order.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velmora {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

/// Records what players do.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace velmora
