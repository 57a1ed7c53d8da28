#pragma once

#include "platform/AnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace velmora {

/// Writes each event as a line of JSON, with the user properties that have changed since the line before. A full file
/// replaces the one older file that is kept.
class FileAnalytics : public AnalyticsService {
public:
    static constexpr std::size_t MaxFileSize = 1 << 20;

    explicit FileAnalytics(std::filesystem::path file) : _file(std::move(file)) {}

    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    void OpenFileWithRoom();

    std::filesystem::path _file;
    std::ofstream _stream;
    std::size_t _size = 0;
    std::map<std::string, std::string> _properties;
    std::map<std::string, std::string> _changedProperties;
};

} // namespace velmora
