#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace velmora {

class AnimalAIUnit;

/// Notices a guest or a worker that makes no progress although what it waits for is there, a joystick that stays off,
/// and a hotel that offers no pad although it is not finished.
class StuckWatch {
public:
    /// To be called about once a second. Gives what has become stuck since the last call, in words.
    std::vector<std::string> Look();

private:
    struct Halt {
        Ref<const AnimalAIUnit> unit;
        Vec2 place{0};
        /// Of a seated guest's order: a dish served, or a new course, is progress too.
        int dishesLeft = 0;
        double since = 0;
    };

    void LookAtUnits();
    /// Reports once when the fault has been seen without a break for too long.
    void Watch(const std::string& fault, bool isSeen);

    std::vector<Halt> _halts;
    std::map<std::string, double> _faultsSince;
    std::vector<std::string> _found;
};

} // namespace velmora
