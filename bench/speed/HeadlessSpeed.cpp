/*
 * Steps the game without drawing for the given game time and prints how many times faster than
 * real time it went.
 */
#include "engine/core/Time.h"
#include "speed/FullestHotel.h"
#include "speed/Measurements.h"

namespace velmora::Measurements {

void Headless(const SpeedOptions& options) {
    for (int run = 1; run <= options.runs; ++run) {
        SpeedGame game(options, false);
        game.EnterFullestHotel();

        // Both clocks start once the hotel is entered, so the boot is not counted. 600 game
        // seconds in 12 wall seconds would print 50.0.
        const auto start = std::chrono::steady_clock::now();
        const double gameStart = Time::UnscaledNow();
        while (Time::UnscaledNow() - gameStart < options.minutes * 60) game.Step();
        const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double gameSeconds = Time::UnscaledNow() - gameStart;
        FullestHotel::CheckStillIn();

        fmt::print(R"({{"run": {}, "game_seconds": {:.1f}, "wall_seconds": {:.2f}, "times_real_time": {:.1f}}})"
                   "\n",
                   run, gameSeconds, wallSeconds, gameSeconds / wallSeconds);
        std::fflush(stdout);
    }
}

} // namespace velmora::Measurements
