#include "playtest/checks/PayWatch.h"

#include "engine/core/Time.h"
#include "game/hotel/money/Bill.h"
#include "game/hotel/money/UnlockFoothold.h"
#include "playtest/player/Chore.h"

namespace velmora {
namespace {

constexpr double Patience = 1;

} // namespace

void PayWatch::OnStopped(const Chore& chore) {
    Stop stop{.what = chore.subject->Object().Path(), .at = Time::RealtimeSinceStartup()};
    if (const Ref<const UnlockFoothold> pad = chore.subject.As<const UnlockFoothold>()) {
        stop.hasPaid = [pad, before = pad->RemainingPrice()] { return !pad || pad->RemainingPrice() < before; };
        stop.tally = &_pads;
    } else if (const Ref<const Bill> bill = chore.subject.As<const Bill>()) {
        stop.hasPaid = [bill] { return !bill || !bill->IsCollectable(); };
        stop.tally = &_bills;
    } else {
        return;
    }
    ++stop.tally->stops;
    _waiting.push_back(std::move(stop));
}

std::vector<std::string> PayWatch::Look() {
    std::vector<std::string> unpaid;
    std::erase_if(_waiting, [&](const Stop& stop) {
        if (stop.hasPaid()) {
            ++stop.tally->paidInTime;
            return true;
        }
        if (Time::RealtimeSinceStartup() - stop.at <= Patience) return false;
        unpaid.push_back("the cat stood on " + stop.what + " for a second, and it paid nothing");
        return true;
    });
    return unpaid;
}

} // namespace velmora
