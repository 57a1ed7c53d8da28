#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Reports clicks and shows nothing of them, as suits the dimmed area around a dialog.
class Button final : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> OnClick;

    BOOST_DESCRIBE_CLASS(Button, (Component), (), (), ())
};

} // namespace velmora
