/*
 * Puts together the support form's address and shows it in the web view once the save upload has
 * called back. The address is the configured base followed by query parameters whose values are
 * percent-encoded. The upload's answer supplies the document id, so the address can only be built
 * inside the callback.
 */
#include "game/screens/settings/SupportPage.h"

#include "game/foundation/Consts.h"
#include "game/services/AppServicesManager.h"
#include "game/services/WebViewManager.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace velmora {
namespace {

// Bytes outside this set are escaped, so a value holding & or = cannot break up the query.
constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

/// "name=value", with the value percent-encoded.
std::string Parameter(std::string_view name, std::string_view value) {
    std::string text = std::string(name) + "=";
    // Works on bytes, not characters: "a b" gives "a%20b", and a two-byte UTF-8 letter gives two
    // escapes. The cast to unsigned char below keeps bytes above 7F from being formatted as
    // negative numbers.
    for (const char byte : value) {
        if (Unreserved.find(byte) != std::string_view::npos)
            text += byte;
        else
            text += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return text;
}

} // namespace

std::string SupportPage::Address(const std::string& version, const std::string& pid, const std::string& docId) {
    std::string address = fmt::format(
        "{}?{}&{}&{}", Platform::Current().settings.supportUrl, Parameter(Consts::SupportParam_AppVersion, version),
        Parameter(Consts::SupportParam_PID, pid), Parameter(Consts::SupportParam_OS, CurrentDevice().SystemName()));
    // With no id the parameter is left out altogether.
    if (!docId.empty()) address += "&" + Parameter(Consts::SupportParam_Data, docId);
    return address;
}

void SupportPage::Open(const std::string& version, const std::string& pid) {
    // The strings are captured by value because the callback may run after the caller's references
    // have ended.
    AppServicesManager::SendUserData(version, pid, [version, pid](const std::string& docId) {
        WebViewManager::Instance().ShowUrl(Address(version, pid, docId), "Support Page");
    });
}

} // namespace velmora
