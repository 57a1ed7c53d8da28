#pragma once

#include <string_view>

/// Values chosen when the project is configured. The three secrets are never logged.
namespace velmora::BuildSettings {

extern const std::string_view Version;
extern const std::string_view BuildNumber;
extern const std::string_view TablePassword;
extern const std::string_view SaveKey;
extern const std::string_view UploadToken;

} // namespace velmora::BuildSettings
