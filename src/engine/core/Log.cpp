/*
 * Writes messages to stderr, to a file once `OpenFile` has added one, and then to the registered
 * listeners. They share one state, made on first use and guarded by one mutex. The sinks do no
 * locking themselves, so they are touched only while it is held.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace velmora::Log {
namespace {

constexpr std::size_t MaxFileBytes = 1 << 20;

struct State {
    State() {
        logger.set_pattern("%^%l%$: %v");
        // Only stderr drops Info; the file and the listeners still get it.
        logger.sinks().front()->set_level(spdlog::level::warn);
        logger.flush_on(spdlog::level::warn);
    }

    // Recursive, because a listener may log from inside `Write` on the same thread.
    std::recursive_mutex mutex;
    spdlog::logger logger{"velmora", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const Listener::Callback*> listeners;
    bool isTellingListeners = false;
};

State& TheLog() {
    static State state;
    return state;
}

spdlog::level::level_enum SinkLevel(Level level) {
    switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    default: return spdlog::level::err;
    }
}

} // namespace

void Write(Level level, std::string_view message) {
    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    log.logger.log(SinkLevel(level), message);

    // A listener that logs must not hear itself.
    if (std::exchange(log.isTellingListeners, true)) return;
    // Goes by index, since a callback may create a listener and so reallocate the list.
    for (std::size_t i = 0; i < log.listeners.size(); ++i) (*log.listeners[i])(level, message);
    log.isTellingListeners = false;
}

void Exception(const std::exception_ptr& exception, std::string_view where) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Write(Level::Exception, fmt::format("{} ({})", error.what(), where));
    } catch (...) {
        Write(Level::Exception, fmt::format("Unknown exception ({})", where));
    }
}

void OpenFile(const std::filesystem::path& file) {
    // Made before the log is touched, so a failure to open leaves it as it was. One older file is
    // kept, about 2 MiB in total.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), MaxFileBytes, 1);
    sink->set_pattern("%Y-%m-%d %T.%e %l: %v");

    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    // Keeps stderr at the front and drops an earlier file.
    log.logger.sinks().resize(1);
    log.logger.sinks().push_back(std::move(sink));
}

Listener::Listener(Callback callback) : _callback(std::move(callback)) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().listeners.push_back(&_callback);
}

Listener::~Listener() {
    const std::lock_guard lock(TheLog().mutex);
    std::erase(TheLog().listeners, &_callback);
}

} // namespace velmora::Log
