#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

class Component;
struct Chore;

/// Times each walk that ends with the cat standing on a pad or on a bill, from the moment the stick is let go: within
/// a second the pad must take an instalment and the bill must be on its way to the purse, as a player expects of a cat
/// that stands on them. The second is the clock's, which in a window that cannot keep up runs ahead of the game's.
class PayWatch {
public:
    /// When the stick has been let go at the chore's spot. Chores other than paying and collecting are passed over.
    void OnStopped(const Chore& chore);
    /// Once a frame. Gives each stop whose second has run out without a payment, in words.
    std::vector<std::string> Look();

    int Stops() const { return _stops; }
    int PaidInTime() const { return _paidInTime; }

private:
    struct Stop {
        std::string what;
        std::function<bool()> hasPaid;
        double at = 0;
    };

    std::vector<Stop> _waiting;
    int _stops = 0;
    int _paidInTime = 0;
};

} // namespace velmora
