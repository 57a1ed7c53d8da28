#pragma once

#include <cstddef>
#include <functional>

namespace velmora {

/// Covers [0, count) with calls of `work(begin, end)` on all cores, and returns when they are done. No more than
/// `grain` items stay on the calling thread. An exception reaches the caller.
void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& work);

} // namespace velmora
