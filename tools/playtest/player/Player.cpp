/*
 * Gives each frame to one thing: the gesture under way, a lesson, something lying over the hotel,
 * or an errand. Act decides which, and Work carries an errand from BeginErrand to its end,
 * reporting through the callbacks on the way.
 */
#include "playtest/player/Player.h"

#include "engine/core/Time.h"
#include "playtest/Hotel.h"
#include "playtest/player/ChorePlanner.h"
#include "playtest/player/Lessons.h"
#include "playtest/player/Menus.h"

namespace velmora {
namespace {

/// What a person takes to see that a job is done and to pick the next.
constexpr double ReactionTime = 0.4;

} // namespace

void Player::Act() {
    _hand.Update();
    if (_hand.IsBusy()) return;

    const bool isLearning = _manner == Manner::Busy && _lessons.Follow(_hand);
    if (!isLearning && !Menus::Answer(_hand) && Hotel::IsReady() && Hotel::CanSteer()) {
        if (_manner == Manner::Busy) Work();
        return;
    }
    // Lift touches only the joystick, so a gesture just begun by a lesson or a menu still plays.
    // The errand is dropped, and a later frame chooses afresh.
    _hand.Lift();
    _errand.reset();
}

void Player::Work() {
    if (!_errand) BeginErrand();
    if (!_errand) return;

    // Refers into _errand, so the errand must not be reset before the last use of the chore.
    const Chore& chore = _errand->GetChore();
    const Errand::State state = _errand->Advance(_hand);
    if (_errand->HasJustArrived() && onStopped) onStopped(*_errand);
    if (state == Errand::State::UnderWay) return;
    if (state == Errand::State::Failed && onErrandFailed) onErrandFailed(_errand->Describe());

    // What is done in passing needs no stop.
    if (chore.seconds > 0 || chore.endsWithStop) {
        if (chore.endsWithStop && state == Errand::State::Done && !_errand->HasStood() && onStopped)
            onStopped(*_errand);
        _hand.Lift();
        _thinksUntil = Time::UnscaledNow() + ReactionTime;
    }
    _errand.reset();
}

void Player::BeginErrand() {
    if (Time::UnscaledNow() < _thinksUntil || Menus::OpenWhatIsDue(_hand, _trips == Trips::Taken)) return;

    const ChorePlanner planner(*Stage::Instance());
    std::optional<Chore> chore = planner.Best(Lessons::IsPointedAt);
    if (!chore) chore = planner.Best();
    if (chore) {
        const std::optional<Side> side = NextSide(chore->ground);
        _errand.emplace(std::move(*chore), side);
        if (onErrandBegun) onErrandBegun(_errand->Describe());
    } else {
        // With nothing to do the stick is let go, and the planner is asked again after the
        // reaction time.
        _hand.Lift();
        _thinksUntil = Time::UnscaledNow() + ReactionTime;
    }
}

std::optional<Side> Player::NextSide(Chore::Ground ground) {
    if (!_isSighted || ground == Chore::Ground::None) return {};
    // Each kind of ground has its own count, so errands elsewhere do not use up its sides; the
    // modulo starts over after the last one.
    return AllSides[_sidesTaken.at(static_cast<std::size_t>(ground))++ % AllSides.size()];
}

} // namespace velmora
