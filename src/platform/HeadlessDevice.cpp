/*
 * Turns an unset data directory into an exception, so no caller works with an empty path.
 */
#include "platform/HeadlessDevice.h"

#include <stdexcept>

namespace velmora {

std::filesystem::path HeadlessDevice::DataDirectory() const {
    if (dataDirectory.empty()) throw std::logic_error("This run has no data directory");
    return dataDirectory;
}

} // namespace velmora
