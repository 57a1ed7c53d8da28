#pragma once

#include "engine/scene/Asset.h"
#include "game/foundation/Translation.h"
#include "game/widgets/PopupBase.h"

namespace velmora {

class ButtonTheme;
class Template;
struct SOButtonTheme;

/// A button for each language. Whoever opens it listens to the choice; it stays open afterwards.
class LanguagePopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<LanguagePopup> Path{PopupFolder};

    Signal<Translation::ISOCode> OnClickLanguageButton;

private:
    void OnWake() override;

    void AddButton(Translation::ISOCode language);
    void MarkCurrentLanguage();

    Ref<SceneObject> elementRoot;
    Asset<Template> languageButtonTemplate;
    Asset<SOButtonTheme> currentTheme;
    Asset<SOButtonTheme> otherTheme;

    std::vector<std::pair<Translation::ISOCode, Ref<ButtonTheme>>> _buttons;

    BOOST_DESCRIBE_CLASS(LanguagePopup, (PopupBase), (), (),
                         (elementRoot, languageButtonTemplate, currentTheme, otherTheme))
};

} // namespace velmora
