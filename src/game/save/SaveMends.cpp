/*
 * Keeps a chain of live scopes for each thread, so that a logged mend raises only the innermost
 * scope's count.
 */
#include "game/save/SaveMends.h"

namespace velmora::SaveMends {
namespace {

thread_local Scope* innermost = nullptr;

} // namespace

Scope::Scope() : _outer(std::exchange(innermost, this)) {}

Scope::~Scope() {
    innermost = _outer;
}

void Note(std::string_view message) {
    Log::Write(Log::Level::Warning, message);
    if (innermost) ++innermost->_count;
}

} // namespace velmora::SaveMends
