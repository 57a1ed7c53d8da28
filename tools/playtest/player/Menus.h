#pragma once

namespace velmora {

class Hand;

/// The player's way with everything that is not the hotel itself. It keeps no plan: it looks at the screen and makes
/// the next gesture, so it finds its way on from wherever the game, or anyone else, has left it.
namespace Menus {

/// Makes a gesture when something lies over the hotel. False when nothing does.
bool Answer(Hand& hand);

/// Opens a screen on which there is something to claim or to do, the world map only when trips are taken. False when
/// there is none.
bool OpenWhatIsDue(Hand& hand, bool takesTrips);

} // namespace Menus
} // namespace velmora
