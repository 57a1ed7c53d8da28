/*
 * Holds a theme and the graphics that it colours, and applies the theme as the component wakes.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/SOButtonTheme.h"

namespace velmora {

class Graphic;

/// Colours the layers of a button.
class ButtonTheme final : public Component {
public:
    /// None is ignored.
    void ChangeTheme(Asset<SOButtonTheme> soTheme);

private:
    void OnWake() override { ChangeTheme(theme); }

    Asset<SOButtonTheme> theme;
    // This and the four below must be set before a theme is applied, as ChangeTheme uses them
    // unchecked.
    Ref<Graphic> background;
    Ref<Graphic> innerLine;
    Ref<Graphic> highlight;
    Ref<Graphic> outline;
    Ref<Graphic> text;

    BOOST_DESCRIBE_CLASS(ButtonTheme, (Component), (), (), (theme, background, innerLine, highlight, outline, text))
};

} // namespace velmora
