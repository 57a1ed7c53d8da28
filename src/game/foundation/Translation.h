#pragma once

#include "engine/core/Format.h"
#include "engine/core/Signal.h"

#include <boost/describe/enum.hpp>

/// The texts of the current language, by key.
namespace velmora::Translation {

/// `Default` is English. Each name is a column of the language table, and the save stores the number.
BOOST_DEFINE_ENUM_CLASS(ISOCode, Default, KOR, JPN, TWN, ESP, FRA, DEU)

ISOCode Locale();

/// Loads the language's texts and raises `OnChangedLocale`, also when the language stays the same.
void SetLocale(ISOCode locale);
Signal<ISOCode>& OnChangedLocale();

/// The key itself when it has no text, as is the case for every key until a language has been set.
std::string GetText(std::string_view languageCode);

/// The text with "{0}", "{1}" and so on filled in.
template <class... Values>
std::string GetFormat(std::string_view languageCode, const Values&... values) {
    return Format(GetText(languageCode), values...);
}

/// A language's name for itself.
std::string GetLocalLanguageTextByISOCode(ISOCode isoCode);

/// The language for a new player.
ISOCode GetISOCode3BySystemLanguage();

} // namespace velmora::Translation
