/*
 * Keeps the current language and its texts in one shared state, which SetLocale refills and
 * GetText reads. LoadLanguages fills the map from one column of the language table. The remaining
 * functions give a language's own name and turn the device's language into a locale.
 */
#include "game/foundation/Translation.h"

#include "engine/text/Fonts.h"
#include "game/tables/LanguagesTable.h"
#include "platform/Platform.h"

namespace velmora::Translation {
namespace {

struct State {
    ISOCode locale = ISOCode::Default;
    // `std::less<>` lets GetText look up a view without building a string first.
    std::map<std::string, std::string, std::less<>> languages;
    Signal<ISOCode> onChangedLocale;
};

void LoadLanguages() {
    // The enum's name picks the column, so KOR reads the one named "KOR". Keys already in the map
    // are overwritten.
    const auto column = TextColumnNamed<LanguagesRow>(boost::describe::enum_to_string(Locale(), "Default"));
    for (const LanguagesRow& row : LanguagesTable::Instance()) PerRun<State>().languages[row.Key] = row.*column;
}

FallbackFace FallbackFaceOf(ISOCode locale) {
    if (locale == ISOCode::KOR) return FallbackFace::Korean;
    // Every other locale, Default and the European ones included, gets the Japanese face.
    return locale == ISOCode::TWN ? FallbackFace::TraditionalChinese : FallbackFace::Japanese;
}

} // namespace

ISOCode Locale() {
    return PerRun<State>().locale;
}

void SetLocale(ISOCode locale) {
    // Stored before the load, because LoadLanguages picks its column by Locale(). The signal comes
    // last, so that listeners read the new texts.
    PerRun<State>().locale = locale;
    LoadLanguages();
    Fonts::Instance().SetFallback(FallbackFaceOf(locale));
    OnChangedLocale().Emit(locale);
}

Signal<ISOCode>& OnChangedLocale() {
    return PerRun<State>().onChangedLocale;
}

std::string GetText(std::string_view languageCode) {
    const auto& languages = PerRun<State>().languages;
    const auto entry = languages.find(languageCode);
    return entry == languages.end() ? std::string(languageCode) : entry->second;
}

std::string GetLocalLanguageTextByISOCode(ISOCode isoCode) {
    switch (isoCode) {
    case ISOCode::KOR: return "한국어";
    case ISOCode::JPN: return "日本語";
    case ISOCode::TWN: return "中文(繁體)";
    case ISOCode::ESP: return "Español";
    case ISOCode::FRA: return "Français";
    case ISOCode::DEU: return "Deutsch";
    default: return "English";
    }
}

ISOCode GetISOCode3BySystemLanguage() {
    switch (CurrentDevice().Language()) {
    case SystemLanguage::Korean: return ISOCode::KOR;
    case SystemLanguage::Japanese: return ISOCode::JPN;
    case SystemLanguage::ChineseTraditional: return ISOCode::TWN;
    case SystemLanguage::Spanish: return ISOCode::ESP;
    case SystemLanguage::French: return ISOCode::FRA;
    case SystemLanguage::German: return ISOCode::DEU;
    default: return ISOCode::Default;
    }
}

} // namespace velmora::Translation
