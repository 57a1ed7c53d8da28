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

    struct Tally {
        int stops = 0;
        int paidInTime = 0;
    };
    const Tally& Pads() const { return _pads; }
    const Tally& Bills() const { return _bills; }

private:
    struct Stop {
        std::string what;
        std::function<bool()> hasPaid;
        double at = 0;
        Tally* tally = nullptr;
    };

    std::vector<Stop> _waiting;
    Tally _pads;
    Tally _bills;
};

} // namespace velmora
