#pragma once

#include "engine/core/Routine.h"

/// The steps of the boot that wait for the player or for a service. One that cannot go on tells the player, offers to
/// quit, and never ends.
namespace velmora::BootSteps {

/// Falls back on the backup, and after that asks whether to start anew. Sets the language.
Routine LoadSave();

/// Only on the first start.
Routine AgreeToTerms();

Routine StartAppServices();
Routine FetchRemoteConfig();
Routine StopAtForcedUpdate();
Routine SynchronizeServerTime();

/// Starts the store. This one ends after a failure too.
Routine InitializeOnlineServices(bool* isOnline);

} // namespace velmora::BootSteps
