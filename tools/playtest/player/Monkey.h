#pragma once

#include "playtest/player/FlakyServices.h"
#include "playtest/player/Hand.h"

#include <random>

namespace velmora {

/// Gets in the way of whoever plays: random taps, drags, wheel turns and back keys, other window sizes and languages,
/// jumps of the calendar to a later day, and online services that fail for a while. Between its pranks it leaves the
/// game to the player.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    /// Before each frame. True while the monkey has the game, and the player must keep still.
    bool Act();

    bool AreServicesFailing() const { return _services.IsFailing(); }

    /// Tells each prank in words.
    std::function<void(const std::string&)> onPrank;

private:
    void PlayPrank();
    std::string TapSomewhere();
    std::string DragSomewhere();
    std::string ScrollSomewhere();
    std::string PressBack();
    std::string Resize();
    std::string ChangeLanguage();
    std::string SkipToLaterDay();
    std::string ToggleServices();

    Vec2 AnyPixel();
    int Between(int lowest, int highest);

    std::mt19937_64 _random;
    Hand _hand;
    FlakyServices _services;
};

} // namespace velmora
