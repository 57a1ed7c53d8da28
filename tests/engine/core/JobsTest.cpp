#include "engine/core/Jobs.h"

#include "support/Test.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

namespace velmora {
namespace {

constexpr std::size_t Grain = 16;

// These start the workers' threads, so the end of this program also sees them waited for: the test environment in
// support/Test.cpp fails the program when they cannot be.
TEST(Jobs, EveryItemIsCoveredOnceWhetherTheWorkIsSharedOrNot) {
    for (const std::size_t count : {std::size_t{0}, Grain, 100 * Grain}) {
        std::vector<std::atomic<int>> visits(count);
        ParallelFor(count, Grain, [&](std::size_t begin, std::size_t end) {
            for (std::size_t item = begin; item < end; ++item) ++visits[item];
        });
        EXPECT_TRUE(std::ranges::all_of(visits, [](const auto& visit) { return visit == 1; })) << count << " items";
    }
}

TEST(Jobs, AnExceptionInAPieceReachesTheCaller) {
    const auto failFirstPiece = [](std::size_t begin, std::size_t) {
        if (begin == 0) throw std::runtime_error("The first piece failed");
    };
    EXPECT_THROW(ParallelFor(100 * Grain, Grain, failFirstPiece), std::runtime_error);
}

} // namespace
} // namespace velmora
