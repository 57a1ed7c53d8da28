#pragma once

/// The values of `Component::Priority` in the game. Lower ones wake, start and update first; the default is 0.
namespace velmora::WakeOrder {

inline constexpr int SceneSingletons = -300;
inline constexpr int UnlockConditionBehaviours = -200;
/// Last, so that every object has woken when the stage binds it.
inline constexpr int Stage = 100;

} // namespace velmora::WakeOrder
