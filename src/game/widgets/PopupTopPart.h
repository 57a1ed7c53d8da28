#pragma once

#include "engine/canvas/CanvasElement.h"

namespace velmora {

/// Marks a part of a popup that shows only while nothing lies over the popup. Every popup's body is one
/// (`PopupBase::SetCovered`); a part outside the body, such as a line under it, may be marked too. In a stack of
/// popups, any of a lower one that showed round the top one would read as part of it. While covered, the part is
/// neither drawn nor takes the pointer, whatever the popup itself shows or hides meanwhile.
class PopupTopPart final : public CanvasElement {
public:
    void SetCovered(bool isCovered) { _isCovered = isCovered; }

    void Affect(CanvasState& state) const override;

private:
    bool _isCovered = false;

    BOOST_DESCRIBE_CLASS(PopupTopPart, (CanvasElement), (), (), ())
};

} // namespace velmora
