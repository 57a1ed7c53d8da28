#pragma once

#include <string>
#include <vector>

namespace velmora {

/// Checks that no currency of the save, the player's own or a hotel's, has fallen below zero.
namespace PurseWatch {

/// Each balance that is negative, in words.
std::vector<std::string> Look();

} // namespace PurseWatch
} // namespace velmora
