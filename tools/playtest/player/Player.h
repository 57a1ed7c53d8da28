#pragma once

#include "playtest/player/Errand.h"
#include "playtest/player/Hand.h"
#include "playtest/player/Lessons.h"

namespace velmora {

/// A sensible player, who watches no ads and buys nothing. It reads the game's state, but acts only through its hand.
/// It lives outside the world, so the time that it takes is no part of a frame's.
class Player {
public:
    enum class Manner { Busy, StandingStill };
    /// Whether a busy player goes on to the next hotel, or to build this one again, when the way on leads there.
    enum class Trips { Taken, Declined };

    /// One who stands still does no more than answer the popups. A sighted player comes onto the spots of its chores
    /// from each side in turn and stops where the frame shows the cat on them; see `Errand`.
    explicit Player(Manner manner, Trips trips = Trips::Taken, bool isSighted = false)
        : _manner(manner), _trips(trips), _isSighted(isSighted) {}

    /// Before each frame.
    void Act();

    /// These get the errand in words. It fails when the cat cannot get there, or stands there and nothing happens.
    std::function<void(const std::string&)> onErrandBegun;
    std::function<void(const std::string&)> onErrandFailed;
    /// When the stick has been let go with the cat on the spot of a chore, or on a pile that it has just taken.
    std::function<void(const Errand&)> onStopped;

    /// Where the hand's events go, in place of straight into the game's input.
    void SendInputThrough(std::function<void(const InputEvent&)> outlet) { _hand.outlet = std::move(outlet); }

private:
    void Work();
    void BeginErrand();

    /// The side from which the next errand onto each kind of ground comes.
    std::optional<Side> NextSide(Chore::Ground ground);

    Manner _manner;
    Trips _trips;
    bool _isSighted;
    std::array<std::size_t, 5> _sidesTaken{};
    Hand _hand;
    Lessons _lessons;
    std::optional<Errand> _errand;
    double _thinksUntil = 0;
};

} // namespace velmora
