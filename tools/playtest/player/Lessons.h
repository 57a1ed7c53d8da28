#pragma once

#include "playtest/player/Chore.h"

namespace velmora {

class Hand;
class PopupBase;

/// What a new player makes of the tutorial: it presses what the overlay lights, gives a lesson a moment to show the
/// next thing, and goes first where the arrows point. It sees only what the screen shows.
class Lessons {
public:
    /// Presses the lit thing, or waits for a lesson that is about to light one. False when no lesson asks anything of
    /// the hand.
    bool Follow(Hand& hand);

    /// Whether the chore deals with something that an arrow points at.
    static bool IsPointedAt(const Chore& chore);

private:
    bool PressLit(Hand& hand);
    bool IsWatching();

    /// When the light was first seen where it is now.
    double _litSince = 0;
    Vec2 _litPixel{-1};
    const PopupBase* _watchedPopup = nullptr;
    double _watchedSince = 0;
};

} // namespace velmora
