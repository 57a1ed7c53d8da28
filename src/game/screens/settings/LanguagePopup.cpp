/*
 * Builds one button per language and keeps the current one marked. A click is only emitted; the
 * mark follows when the locale itself changes, so a listener that ignores the click leaves it
 * where it was.
 */
#include "game/screens/settings/LanguagePopup.h"

#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/CommonExtends.h"
#include "game/foundation/ResourceService.h"
#include "game/foundation/SOButtonTheme.h"
#include "game/widgets/ButtonTheme.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

VELMORA_COMPONENT(LanguagePopup);

void LanguagePopup::OnWake() {
    PopupBase::OnWake();
    // The cast relies on the codes running from 0 without gaps: 3 codes give the values 0, 1 and
    // 2.
    for (int index = 0; index < CommonExtends::GetEnumLength<Translation::ISOCode>(); ++index)
        AddButton(static_cast<Translation::ISOCode>(index));
    Translation::OnChangedLocale().Connect(*this, &LanguagePopup::MarkCurrentLanguage);
    // The first marking needs the finished list of buttons, so it follows the loop.
    MarkCurrentLanguage();
}

void LanguagePopup::AddButton(Translation::ISOCode language) {
    const auto button = ResourceService::Instantiate<CommonButton>(languageButtonTemplate, elementRoot);
    button->Object().SetName(FormatValue(language));
    button->GetComponentInChildren<Text>(Inactive::Include)
        ->SetText(Translation::GetLocalLanguageTextByISOCode(language));
    button->SetOnClickAction([this, language] { OnClickLanguageButton.Emit(language); });
    _buttons.emplace_back(language, button->GetComponent<ButtonTheme>());
}

void LanguagePopup::MarkCurrentLanguage() {
    for (const auto& [language, theme] : _buttons)
        theme->ChangeTheme(language == Translation::Locale() ? currentTheme : otherTheme);
}

} // namespace velmora
