#pragma once

#include <cstdint>
#include <string>

namespace velmora {

/// The few facts by which two saves are compared.
struct UserDataSummary {
    std::string Pid;
    std::string Version;
    std::int64_t Revision = 0;
    std::string HighestStageId;
    int HighestStageExp = 0;
    int HighestStageLevel = 0;
    int AbilityLevel = 0;
    std::int64_t GemAmount = 0;
    std::string EquippingSkinId;

    /// In ticks of the server's clock.
    std::int64_t LastSavedTime = 0;
    double PlaytimeSec = 0;
};

} // namespace velmora
