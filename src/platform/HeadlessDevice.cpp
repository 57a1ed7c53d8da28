#include "platform/HeadlessDevice.h"

#include "engine/core/Time.h"

#include <stdexcept>

namespace velmora {

std::filesystem::path HeadlessDevice::DataDirectory() const {
    if (dataDirectory.empty()) throw std::logic_error("This run has no data directory");
    return dataDirectory;
}

std::chrono::system_clock::time_point HeadlessDevice::Now() const {
    const std::chrono::duration<double> elapsed(Time::RealtimeSinceStartup());
    return startTime + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

} // namespace velmora
