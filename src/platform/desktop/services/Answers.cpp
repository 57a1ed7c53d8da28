/*
 * Collects the services' callbacks in one shared queue and calls them in the order they came; what
 * a poll handler enqueues still goes out in the same delivery.
 */
#include "platform/desktop/services/Answers.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace velmora {
namespace {

struct AnswerQueue {
    std::vector<std::function<void()>> calls;
    Signal<> onPoll;
};

} // namespace

void Answers::Enqueue(std::function<void()> call) {
    PerRun<AnswerQueue>().calls.push_back(std::move(call));
}

Signal<>& Answers::OnPoll() {
    return PerRun<AnswerQueue>().onPoll;
}

void Answers::Deliver() {
    OnPoll().Emit();
    // The queue is emptied before the loop, because a call that enqueues another would otherwise
    // grow the vector being walked.
    for (const auto& call : std::exchange(PerRun<AnswerQueue>().calls, {})) try {
            call();
        } catch (...) {
            Log::Exception(std::current_exception(), "a service's answer");
        }
}

// Only what derives from std::exception becomes an error; anything else passes through to the
// caller.
ServiceError ErrorOf(const std::function<void()>& work) try {
    work();
    return std::nullopt;
} catch (const std::exception& error) {
    return error.what();
}

} // namespace velmora
