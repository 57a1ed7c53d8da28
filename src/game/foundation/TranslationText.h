#pragma once

#include "engine/core/Format.h"
#include "engine/scene/Component.h"

namespace velmora {

class DataReader;
class Text;
struct DataNode;

/// Shows a text key on the `Text` of its object, and again in each new language.
class TranslationText : public Component {
public:
    using Formatter = std::function<std::string(const std::string&)>;

    /// The formatter is applied to the key's text, and stays until the next call.
    void SetText(std::string newLanguageCode, Formatter onSetText = {});

    /// The key's text with "{0}", "{1}" and so on filled in from copies of the values.
    template <class... Values>
    void SetFormat(std::string newLanguageCode, Values... values) {
        SetText(std::move(newLanguageCode), [values...](const std::string& text) { return Format(text, values...); });
    }

    const std::string& LanguageCode() const { return languageCode; }
    std::string GetText() const;
    void UpdateText();

    /// Empty when the object has none.
    Ref<Text> Label() const;

    /// The key may stand in place of the fields. One that the language table lacks is a fault of the content.
    void ReadFrom(const DataNode& node, const DataReader& reader);

private:
    void OnWake() override;
    void OnStart() override { UpdateText(); }

    std::string languageCode;

    Formatter _onSetText;

    BOOST_DESCRIBE_CLASS(TranslationText, (Component), (), (), (languageCode))
};

} // namespace velmora
