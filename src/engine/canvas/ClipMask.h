#pragma once

#include "engine/canvas/CanvasElement.h"

namespace velmora {

/// Cuts everything at and below its object to its rectangle, for drawing and for the pointer.
class ClipMask : public CanvasElement {
public:
    void Affect(CanvasState& state) const override;

    BOOST_DESCRIBE_CLASS(ClipMask, (CanvasElement), (), (), ())
};

} // namespace velmora
