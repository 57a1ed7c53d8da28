/*
 * Holds a text key and an optional formatter, and writes the resulting text to the label. SetText,
 * waking, starting and a change of language all end in UpdateText, which rebuilds the text from
 * the key, so the formatter is applied to the new language too.
 */
#include "game/foundation/TranslationText.h"

#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/Translation.h"
#include "game/tables/LanguagesTable.h"

namespace velmora {

VELMORA_COMPONENT(TranslationText);

void TranslationText::SetText(std::string newLanguageCode, Formatter onSetText) {
    languageCode = std::move(newLanguageCode);
    _onSetText = std::move(onSetText);
    UpdateText();
}

std::string TranslationText::GetText() const {
    const std::string text = Translation::GetText(languageCode);
    return _onSetText ? _onSetText(text) : text;
}

void TranslationText::UpdateText() {
    // An object without a `Text` is passed over.
    if (const Ref<Text> label = Label()) label->SetText(GetText());
}

Ref<Text> TranslationText::Label() const {
    return GetComponent<Text>();
}

void TranslationText::ReadFrom(const DataNode& node, const DataReader& reader) {
    if (node.IsScalar())
        languageCode = node.AsText();
    else
        reader.ReadFields(node, *this);

    // An empty key passes, as SetText can still supply one.
    if (!languageCode.empty() && !LanguagesTable::Instance().TryGetDataByKey(languageCode))
        node.Fail("the language table has no key \"" + languageCode + "\"");
}

void TranslationText::OnWake() {
    Translation::OnChangedLocale().Connect(*this, &TranslationText::UpdateText);

    // Already now, so that whoever measures the label in this frame finds its text.
    UpdateText();
}

} // namespace velmora
