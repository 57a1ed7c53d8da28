#pragma once

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace velmora {

class Stage;

/// Checks that cash is conserved: what was charged and tipped equals what is held, paid, on stacks, on the floor or in
/// flight. Only a reward adds to that, and every reward of cash comes with a popup. A prestige takes what was paid and
/// what lay in the hotel, and the hotel it reloads starts with nothing paid and nothing lying.
class CashAudit {
public:
    /// After every frame: notes the popups, and looks into a hotel in the frame that it wakes.
    void NotePopups();

    /// Tells what has gone wrong since the last call, if anything has.
    std::optional<std::string> Look();

    /// The current hotel's cash, and what lies in it and has been paid into its pads: what its save is to hold. 0
    /// without a hotel.
    static std::int64_t HotelCash();

private:
    void NoteWake(Stage& stage);

    Ref<Stage> _stage;
    std::int64_t _surplus = 0;
    bool _wasPopupOpen = false;
    bool _wasPopupOpenBefore = false;

    Ref<Stage> _wokenStage;
    std::string _wokenStageId;
    int _wokenPrestigeCount = 0;
    std::optional<std::string> _wakeFault;
};

} // namespace velmora
