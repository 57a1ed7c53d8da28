/*
 * Sorts a link by kind first, so that OpenLink hands on only accepted addresses.
 */
#include "platform/Device.h"

#include "engine/core/Log.h"
#include "platform/Links.h"

namespace velmora {

void Device::OpenLink(const std::string& url) {
    if (Links::KindOf(url) == Links::Kind::Refused) return Log::Error("Refused to open the link \"{}\"", url);
    OpenAllowedLink(url);
}

} // namespace velmora
