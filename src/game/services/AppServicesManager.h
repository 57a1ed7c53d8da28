#pragma once

#include "engine/core/Routine.h"

#include <string>

/// Starts the crash reporter with what stands on it, and uploads the save for support.
namespace velmora::AppServicesManager {

Routine Init(std::function<void(bool isStarted)> onComplete);

/// Waits under the loading overlay, then gives the upload's id. After a failure, which the player is told of, the id
/// may be empty.
void SendUserData(const std::string& versionString, const std::string& pid,
                  std::function<void(const std::string& docId)> onComplete);

} // namespace velmora::AppServicesManager
