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
    std::function<bool()> hasPaid;
    if (const Ref<const UnlockFoothold> pad = chore.subject.As<const UnlockFoothold>()) {
        hasPaid = [pad, before = pad->RemainingPrice()] { return !pad || pad->RemainingPrice() < before; };
    } else if (const Ref<const Bill> bill = chore.subject.As<const Bill>()) {
        hasPaid = [bill] { return !bill || !bill->IsCollectable(); };
    } else {
        return;
    }
    ++_stops;
    _waiting.push_back(
        {.what = chore.subject->Object().Path(), .hasPaid = std::move(hasPaid), .at = Time::RealtimeSinceStartup()});
}

std::vector<std::string> PayWatch::Look() {
    std::vector<std::string> unpaid;
    std::erase_if(_waiting, [&](const Stop& stop) {
        if (stop.hasPaid()) {
            ++_paidInTime;
            return true;
        }
        if (Time::RealtimeSinceStartup() - stop.at <= Patience) return false;
        unpaid.push_back("the cat stood on " + stop.what + " for a second, and it paid nothing");
        return true;
    });
    return unpaid;
}

} // namespace velmora
