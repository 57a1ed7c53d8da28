#pragma once

#include "game/widgets/PopupBase.h"

namespace velmora {

/// A popup that covers the screen. It only fades, on game time, and muffles the music while it is open.
class FullScreenPopup : public PopupBase {
protected:
    void OnDisable() override;

    Routine OpenAnimation() override;
    Routine CloseAnimation() override;

private:
    void Muffle(bool muffles);

    bool _isMuffling = false;

    BOOST_DESCRIBE_CLASS(FullScreenPopup, (PopupBase), (), (), ())
};

} // namespace velmora
