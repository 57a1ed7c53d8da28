#pragma once

#include <functional>

namespace velmora {

struct Chore;

/// What a person sees at a stop that tells that the job there has begun, as it changes from the moment of the stop:
/// the pad takes an instalment from the purse, the bill leaves the pile on its flight to the purse, the stack that the
/// cat carries changes, the cleaning gauge over the furniture fills. Empty for a chore that shows none of these.
std::function<bool()> WorkSign(const Chore& chore);

} // namespace velmora
