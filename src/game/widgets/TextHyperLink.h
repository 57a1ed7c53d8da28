#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Opens the links of the text on its object in the system's browser. The text must take the pointer.
class TextHyperLink final : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(TextHyperLink, (Component), (), (), ())
};

} // namespace velmora
