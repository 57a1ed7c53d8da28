#pragma once

#include "engine/core/Routine.h"

/// The steps of the boot that wait for the player or for a service. One that cannot go on tells the player, offers to
/// quit, and never ends.
namespace velmora::BootSteps {

/// How far the boot has fallen back from a damaged save. A new player's tree has nothing to fall back on.
enum class SaveFallback { None, Backup, NewPlayer };

/// Falls back on the backup, and after that asks whether to start anew. Sets the language.
Routine LoadSave(SaveFallback* fallback);

/// For a save that loaded but cannot be played: goes on from the backup when that has not been tried yet, and else
/// asks whether to start anew. Sets the language.
Routine FallBackFromSave(SaveFallback* fallback);

/// Only on the first start.
Routine AgreeToTerms();

Routine StartAppServices();
Routine FetchRemoteConfig();
Routine StopAtForcedUpdate();
Routine SynchronizeServerTime();

/// Starts the store. This one ends after a failure too.
Routine InitializeOnlineServices(bool* isOnline);

} // namespace velmora::BootSteps
