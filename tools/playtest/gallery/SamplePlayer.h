#pragma once

#include "engine/core/DateTime.h"

namespace velmora {

/// Turns the new player's save, before the boot, into that of someone half-way through the first hotel.
void MakeSamplePlayer(DateTime now);

} // namespace velmora
