/*
 * Runs coroutines as nested stacks. `Continue` resumes the innermost frame until a `Wait`
 * registers itself in the run or the root ends, and `Step` calls it again once that wait is due.
 * Awaiting a routine only changes which frame is innermost; the loop in `Continue` then runs the
 * child and later returns to its parent.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

namespace velmora {

/// A started routine together with the routines nested in it.
struct RoutineRun {
    RoutineRun(Routine routine, const std::type_info& ownerType)
        : root(std::move(routine)), innermost(root._frame), ownerType(ownerType), isOver(!innermost) {
        if (innermost) innermost.promise().run = this;
    }

    /// Goes on until the next wait that is not over.
    void Continue() {
        // Set before the condition is called, since that lives in the frame: a `Stop` from within
        // it must not free the frame yet.
        isExecuting = true;
        try {
            if (wait && wait->condition && !wait->condition()) return Rest();
            // Cleared before resuming, because the `Wait` is destroyed as its frame moves on.
            wait = nullptr;
            while (!isOver && !wait) ResumeInnermost();
        } catch (...) {
            isOver = true;
            Log::Exception(std::current_exception(), "in a routine of " + TypeName(ownerType));
        }
        Rest();
    }

    // Resuming can make a child innermost, so the frame is remembered to see whether it was this
    // one that ended. A child's exception is rethrown in its parent when that resumes; the root
    // has no parent, so its own is rethrown here for `Continue` to log.
    void ResumeInnermost() {
        const Routine::Frame frame = innermost;
        frame.resume();
        if (!frame.done()) return;

        innermost = frame.promise().parent;
        if (innermost) return;
        isOver = true;
        root.await_resume();
    }

    void Rest() {
        isExecuting = false;
        if (isOver) Stop();
    }

    /// Frames that are executing are freed once they have suspended.
    void Stop() {
        isOver = true;
        // Destroying the root frame also destroys the routines held in it, and so the nested
        // frames.
        if (!isExecuting) root = Routine();
    }

    Routine root;
    Routine::Frame innermost;
    const std::type_info& ownerType;

    /// Lives in the innermost frame. Its moment and deadline are copied here, so a waiting frame is not touched.
    const Wait* wait = nullptr;
    Wait::Moment moment = Wait::Moment::Update;
    bool isUnscaled = false;
    double deadline = 0;
    std::int64_t waitingSinceFrame = 0;

    bool isExecuting = false;
    bool isOver;
};

void Routine::await_suspend(Frame parent) const {
    _frame.promise().parent = parent;
    _frame.promise().run = parent.promise().run;
    parent.promise().run->innermost = _frame;
}

void Routine::await_resume() const {
    if (_frame && _frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
}

bool Wait::await_suspend(Routine::Frame frame) const {
    // Frame times are rounded, and a wait of exactly so many frames must not take one more.
    constexpr double Tolerance = 1e-5;

    RoutineRun& run = *frame.promise().run;
    // A stopped run suspends without registering a wait, which lets `Rest` free its frames.
    if (run.isOver) return true;
    if (condition && condition()) return false;

    run.wait = this;
    run.moment = moment;
    run.isUnscaled = isUnscaled;
    // At time 10, a wait of 0.5 seconds is due from 10.49999. With 0 seconds the deadline has
    // already passed, and the frame number alone holds an Update wait back until the next frame.
    run.deadline = (isUnscaled ? Time::UnscaledNow() : Time::Now()) + seconds - Tolerance;
    run.waitingSinceFrame = Time::FrameCount();
    return true;
}

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    return _run && !_run->isOver;
}

void RoutineHandle::Stop() const {
    // The copy keeps the run alive, as freeing its frames may destroy this very handle.
    if (const auto run = _run) run->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

RoutineScheduler::~RoutineScheduler() {
    for (const auto& run : _runs) run->Stop();
}

RoutineHandle RoutineScheduler::Start(Routine routine, std::vector<RoutineHandle>& owned,
                                      const std::type_info& ownerType) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine), ownerType);
    // Finished handles are cleared out only when the list is full, before it would have to grow.
    if (owned.size() == owned.capacity()) std::erase_if(owned, std::not_fn(&RoutineHandle::IsRunning));
    owned.emplace_back(run);
    _runs.push_back(run);
    run->Continue();
    return RoutineHandle(run);
}

void RoutineScheduler::Step(Wait::Moment moment) {
    const double now = Time::Now();
    const double unscaledNow = Time::UnscaledNow();
    const std::int64_t frame = Time::FrameCount();

    // The count is fixed beforehand, so routines started during this step are not stepped in it;
    // they may reallocate the list, but the runs themselves stay put.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        RoutineRun& run = *_runs[i];
        if (run.isOver || run.moment != moment || run.deadline > (run.isUnscaled ? unscaledNow : now)) continue;
        // Only Update waits must see a new frame; the other moments may come later in the same
        // one.
        if (moment != Wait::Moment::Update || run.waitingSinceFrame != frame) run.Continue();
    }
    if (moment == Wait::Moment::Update) std::erase_if(_runs, [](const auto& run) { return run->isOver; });
}

} // namespace velmora
