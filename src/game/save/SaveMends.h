#pragma once

#include "engine/core/Log.h"

/// The warnings of what reading a save had to change so that the game can run it. A load counts them, so that a save
/// that was changed is kept as it was read before it is written over.
namespace velmora::SaveMends {

void Note(std::string_view message);

/// Counts the mends that this thread makes while it lives. Scopes nest: each counts its own.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    int Count() const { return _count; }

private:
    friend void Note(std::string_view message);

    Scope* _outer;
    int _count = 0;
};

/// Logs the warning, and counts it in the innermost scope.
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Note(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace velmora::SaveMends
