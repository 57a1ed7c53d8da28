#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace velmora {

struct RoutineRun;

/// A piece of behaviour spread over frames. It does nothing until a component starts it or another routine awaits it.
/// A routine takes its parameters by value and is never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* run = nullptr;
        /// The routine that awaits this one.
        Frame parent;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    /// A routine that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    // Awaiting a routine nests it: it runs at once, stops with its parent, and its exception reaches the parent.
    bool await_ready() const { return !_frame; }
    void await_suspend(Frame parent) const;
    void await_resume() const;

private:
    friend struct RoutineRun;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a routine waits for with `co_await`. The functions below make them.
struct [[nodiscard]] Wait {
    enum class Moment : std::uint8_t { Update, FixedUpdate, EndOfFrame };

    Moment moment = Moment::Update;
    bool isUnscaled = false;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}

/// Game time. At least one frame passes.
inline Wait WaitForSeconds(float seconds) {
    return {.seconds = seconds};
}

inline Wait WaitForSecondsRealtime(float seconds) {
    return {.isUnscaled = true, .seconds = seconds};
}

inline Wait WaitForFixedUpdate() {
    return {.moment = Wait::Moment::FixedUpdate};
}

inline Wait WaitForEndOfFrame() {
    return {.moment = Wait::Moment::EndOfFrame};
}

/// Does not suspend when the condition already holds. The condition may refer to the routine's locals.
inline Wait WaitUntil(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

Wait WaitWhile(std::function<bool()> condition);

/// A started routine. Awaiting it waits until that routine ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;

    /// Does nothing when it is not running. A routine may stop itself: it then runs on to its next `co_await`.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::shared_ptr<RoutineRun> _run;
};

} // namespace velmora
