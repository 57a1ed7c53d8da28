#pragma once

#include "playtest/player/Chore.h"
#include "playtest/player/Side.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora {

class Errand;

/// Times each walk that ends with the cat standing on a pad or on a bill, from the moment the stick is let go: within
/// a second the pad must take an instalment and the bill must be on its way to the purse, as a player expects of a cat
/// that stands on them. The second is the clock's, which in a window that cannot keep up runs ahead of the game's.
///
/// A sighted player's stops are judged on every ground that shows its work, stock pads and furniture too, and are
/// counted by the side from which the cat came. The stops of one who is not sighted end where the chore's spot is,
/// which lies inside every trigger, so its work there is the only thing that they can catch.
class PayWatch {
public:
    /// When the stick has been let go at the chore's spot. Chores that show no work are passed over.
    void OnStopped(const Errand& errand);
    /// Once a frame. Gives each stop whose second has run out with nothing seen to happen, in words.
    std::vector<std::string> Look();

    struct Tally {
        int stops = 0;
        int paidInTime = 0;
    };
    const Tally& Pads() const { return _pads; }
    const Tally& Bills() const { return _bills; }
    /// The sighted stops at which the frame showed the cat on the ground, by the ground and the side.
    const std::map<std::pair<Chore::Ground, Side>, Tally>& BySide() const { return _bySide; }
    /// The sighted stops that came to the chore's spot without the frame ever showing the cat on the ground.
    int Unseen() const { return _unseen; }

    /// Such as "stock pad".
    static std::string_view NameOf(Chore::Ground ground);

private:
    struct Stop {
        std::string what;
        std::function<bool()> hasPaid;
        double at = 0;
        std::vector<Tally*> tallies;
    };

    std::vector<Stop> _waiting;
    Tally _pads;
    Tally _bills;
    std::map<std::pair<Chore::Ground, Side>, Tally> _bySide;
    int _unseen = 0;
};

} // namespace velmora
