#include "engine/core/Jobs.h"

#include <oneapi/tbb/parallel_for.h>

namespace velmora {

void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& work) {
    if (count <= grain) return work(0, count);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, grain),
                      [&](const auto& range) { work(range.begin(), range.end()); });
}

} // namespace velmora
