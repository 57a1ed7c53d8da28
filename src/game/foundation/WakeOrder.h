#pragma once

/// The values of `Component::Priority` in the game. Lower ones wake, start and update first; the default is 0.
namespace velmora::WakeOrder {

inline constexpr int SceneSingletons = -300;
inline constexpr int UnlockConditionBehaviours = -200;
inline constexpr int PorterController = -10;
inline constexpr int Stage = 100;

} // namespace velmora::WakeOrder
