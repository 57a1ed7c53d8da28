/*
 * Copies the colours of a theme asset onto the graphics of the button, and remembers the theme it
 * applied last.
 */
#include "game/widgets/ButtonTheme.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(ButtonTheme);

void ButtonTheme::ChangeTheme(Asset<SOButtonTheme> soTheme) {
    // An empty theme leaves both the colours and the remembered theme alone.
    if (!soTheme) return;
    theme = std::move(soTheme);
    background->SetColor(theme->background);
    innerLine->SetColor(theme->innerLine);
    highlight->SetColor(theme->highlight);
    outline->SetColor(theme->outline);
    text->SetColor(theme->text);
}

} // namespace velmora
