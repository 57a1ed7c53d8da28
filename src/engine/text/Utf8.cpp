/*
 * Converts between UTF-8 and UTF-32, putting a replacement character where the input cannot be
 * decoded.
 */
#include "engine/text/Utf8.h"

#include <boost/locale/utf.hpp>

#include <iterator>

namespace velmora {
namespace {

namespace utf = boost::locale::utf;

constexpr char32_t ReplacementCharacter = U'\uFFFD';

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    // Each character takes at least one byte, so this is always enough.
    decoded.reserve(text.size());
    for (const char* next = text.begin(); next != text.end();) {
        const char* start = next;
        const utf::code_point code = utf::utf_traits<char>::decode(next, text.end());
        const bool isValid = code != utf::illegal && code != utf::incomplete;
        decoded.push_back(isValid ? code : ReplacementCharacter);
        // A failed decode may have read past the bad byte. Resuming right after its start keeps a
        // valid character that follows from being swallowed.
        if (!isValid) next = start + 1;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) utf::utf_traits<char>::encode(code, std::back_inserter(encoded));
    return encoded;
}

} // namespace velmora
