/*
 * Keeps each stop waiting together with a test for its work and the tallies that it belongs to.
 * OnStopped counts the stop at once. Look then runs the test until it succeeds, which adds to the
 * same tallies, or until the time is up, which yields a sentence for the caller to report.
 */
#include "playtest/checks/PayWatch.h"

#include "engine/core/Time.h"
#include "game/hotel/money/Bill.h"
#include "game/hotel/money/UnlockFoothold.h"
#include "playtest/player/Errand.h"
#include "playtest/player/WorkSign.h"

namespace velmora {
namespace {

constexpr double Patience = 1;

} // namespace

std::string_view PayWatch::NameOf(Chore::Ground ground) {
    static constexpr std::array Names{"nothing", "pad", "pile", "stock pad", "dirty object"};
    return Names.at(static_cast<std::size_t>(ground));
}

void PayWatch::OnStopped(const Errand& errand) {
    const Chore& chore = errand.GetChore();
    const bool isMoney = chore.subject.As<const UnlockFoothold>() || chore.subject.As<const Bill>();
    // A stop without a side is judged on pads and bills alone.
    if (!errand.CameFrom() && !isMoney) return;
    Stop stop{.what = chore.subject->Object().Path(), .hasPaid = WorkSign(chore), .at = Time::RealtimeSinceStartup()};
    if (!stop.hasPaid) return;

    if (chore.subject.As<const UnlockFoothold>()) stop.tallies.push_back(&_pads);
    if (chore.subject.As<const Bill>()) stop.tallies.push_back(&_bills);
    if (const std::optional<Side> side = errand.CameFrom()) {
        const bool isLevel = *side == Side::Below || *side == Side::Above;
        stop.what +=
            fmt::format(" (a {}, from {}{})", NameOf(chore.ground), isLevel ? "" : "the ", velmora::NameOf(*side));
        // Map nodes stay where they are when others are added, so this pointer holds while the
        // stop waits.
        if (errand.WasSeenOn())
            stop.tallies.push_back(&_bySide[{chore.ground, *side}]);
        else
            ++_unseen;
    }
    for (Tally* tally : stop.tallies) ++tally->stops;
    _waiting.push_back(std::move(stop));
}

std::vector<std::string> PayWatch::Look() {
    std::vector<std::string> unpaid;
    std::erase_if(_waiting, [&](const Stop& stop) {
        // Tested before the clock, so work first seen in the frame in which the time runs out
        // still counts.
        if (stop.hasPaid()) {
            for (Tally* tally : stop.tallies) ++tally->paidInTime;
            return true;
        }
        if (Time::RealtimeSinceStartup() - stop.at <= Patience) return false;
        unpaid.push_back("the cat stood on " + stop.what + " for a second, and nothing happened there");
        return true;
    });
    return unpaid;
}

} // namespace velmora
