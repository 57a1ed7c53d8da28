#pragma once

#include "game/foundation/Singleton.h"

namespace velmora {

/// Lists the player's timers for a developer to look at.
class TimeDataDebug final : public SingletonTemplate<TimeDataDebug> {
public:
    static constexpr PathAttribute::Of<TimeDataDebug> Path{"Prefabs/Common/Debug/"};

    enum class TimeType { RealTime, SessionTime };

    struct TimeDebug {
        std::string TimeKey;
        TimeType Type;
        double RemainingSec;
    };

    /// Adds a timer of each kind.
    static void Test();

    /// Keeps `MainTimeDebugs` up to date for as long as it runs.
    Routine UpdateDebugInfos();

    std::vector<TimeDebug> MainTimeDebugs;

    BOOST_DESCRIBE_CLASS(TimeDataDebug, (SingletonTemplate<TimeDataDebug>), (), (), ())
};

} // namespace velmora
