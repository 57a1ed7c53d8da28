#pragma once

#include "platform/RemoteConfigService.h"
#include "platform/desktop/services/WebClient.h"

#include <filesystem>
#include <map>

namespace velmora {

/// Reads a JSON object from a file or an https address, and keeps the last one that it could read.
class CachedRemoteConfig : public RemoteConfigService, public Referable {
public:
    CachedRemoteConfig(std::string source, std::filesystem::path cacheFile);

    void FetchAndActivate(Answer<ServiceError> answer) override;

    /// A value that is no text is given as JSON.
    std::string GetText(const std::string& key) const override;

private:
    void Activate(const std::string& json);

    std::string _source;
    std::filesystem::path _cacheFile;
    std::map<std::string, std::string> _values;
    WebClient _web;
};

} // namespace velmora
