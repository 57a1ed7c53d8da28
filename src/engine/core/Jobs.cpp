#include "engine/core/Jobs.h"

#include "engine/core/Log.h"

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>

namespace velmora {

void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& work) {
    if (count <= grain) return work(0, count);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, grain),
                      [&](const auto& range) { work(range.begin(), range.end()); });
}

struct JobWorkers::Handle {
    tbb::task_scheduler_handle scheduler{tbb::attach{}};
};

JobWorkers::JobWorkers() : _handle(std::make_unique<Handle>()) {}

JobWorkers::~JobWorkers() {
    // Fails while another holder of the workers lives, or a thread other than this one still uses them. The threads
    // then end with the process, where the leak checker may meet them on its way out.
    if (!tbb::finalize(_handle->scheduler, std::nothrow))
        Log::Error("The job workers' threads could not be waited for; they end with the process");
}

} // namespace velmora
