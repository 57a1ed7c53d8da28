#pragma once

#include "engine/canvas/CanvasElement.h"

namespace velmora {

/// Marks a part of a popup that shows only while no other popup lies over it, such as its close button or a cat that
/// looks over the panel's edge: in a stack of popups, each one's would show behind the next. While covered, the part
/// is neither drawn nor takes the pointer, whatever the popup itself shows or hides meanwhile.
class PopupTopPart final : public CanvasElement {
public:
    void SetCovered(bool isCovered) { _isCovered = isCovered; }

    void Affect(CanvasState& state) const override;

private:
    bool _isCovered = false;

    BOOST_DESCRIBE_CLASS(PopupTopPart, (CanvasElement), (), (), ())
};

} // namespace velmora
