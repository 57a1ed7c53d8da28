#pragma once

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace velmora {

class Stage;

/// Checks that cash is conserved: what was charged and tipped equals what is held, paid, on stacks, on the floor or in
/// flight. Only a reward adds to that, and every reward of cash comes with a popup.
class CashAudit {
public:
    /// After every frame.
    void NotePopups();

    /// Tells what has gone wrong since the last call, if anything has.
    std::optional<std::string> Look();

private:
    Ref<Stage> _stage;
    std::int64_t _surplus = 0;
    bool _mayHaveBeenRewarded = false;
};

} // namespace velmora
