#pragma once

#include <string>

/// The form through which a player asks for help.
namespace velmora::SupportPage {

/// The form's address with what support needs to know. `docId` names the uploaded save, and may be empty.
std::string Address(const std::string& version, const std::string& pid, const std::string& docId);

/// Uploads the save and then shows the form, also when the upload has failed.
void Open(const std::string& version, const std::string& pid);

} // namespace velmora::SupportPage
