#pragma once

#include <functional>
#include <string_view>

namespace velmora {

/// The hotel with the most in it, and how to get there from a boot.
namespace FullestHotel {

constexpr std::string_view StageId = "Stage_004";

/// Calls `step` until the game, booted in the current world, stands in the fullest hotel: every pad of the last stage
/// paid, so every room open and all staff hired, with the lessons done and every stage unlocked.
void Enter(const std::function<void()>& step);

/// Throws when the game has left the fullest hotel, as what was measured would then be another.
void CheckStillIn();

/// Calls `step` until the stage that has been asked for stands ready.
void WaitUntilReady(const std::function<void()>& step);

} // namespace FullestHotel
} // namespace velmora
