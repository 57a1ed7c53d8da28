#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

/// The engine log. It may be written from any thread.
namespace velmora::Log {

/// `Exception` is an error that ended a routine or a handler; the crash reporter records those.
enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs a caught exception; `where` says what it ended.
void Exception(const std::exception_ptr& exception, std::string_view where);

/// Also writes every message to a file of bounded size. Throws when the file cannot be opened.
void OpenFile(const std::filesystem::path& file);

/// Hears every message for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback _callback;
};

} // namespace velmora::Log
