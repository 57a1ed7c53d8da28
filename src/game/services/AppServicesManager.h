#pragma once

#include "engine/core/Routine.h"

#include <string>

/// Starts the crash reporter with what stands on it, and uploads the save for support.
namespace velmora::AppServicesManager {

Routine Init(std::function<void(bool isStarted)> onComplete);

/// Waits under the loading overlay, then gives the upload's id. After a failure, which the player is told of, the id
/// may be empty. A save that cannot be exported is not sent at all: the player is told, and the id is empty at once.
void SendUserData(const std::string& versionString, const std::string& pid,
                  std::function<void(const std::string& docId)> onComplete);

} // namespace velmora::AppServicesManager
