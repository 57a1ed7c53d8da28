#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace velmora {

/// Covers [0, count) with calls of `work(begin, end)` on all cores, and returns when they are done. No more than
/// `grain` items stay on the calling thread. An exception reaches the caller.
void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& work);

/// Holds the job workers for its lifetime and, when it ends, waits until their threads are gone, so that none of them
/// still runs while the process exits. One lives in each program's `main`; it logs an error when it cannot wait.
class JobWorkers {
public:
    JobWorkers();
    ~JobWorkers();
    JobWorkers(const JobWorkers&) = delete;
    JobWorkers& operator=(const JobWorkers&) = delete;

private:
    struct Handle;
    std::unique_ptr<Handle> _handle;
};

} // namespace velmora
