/*
 * Wraps OpenSSL's one-shot block functions, which work on whole groups of three bytes or four
 * digits, and adds the sizing, checking and trimming that they leave to the caller.
 */
#include "engine/core/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace velmora::Base64 {
namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string Encode(std::string_view bytes) {
    // A started group of three bytes takes four digits, so 4 bytes give (4 + 2) / 3 * 4 = 8.
    // OpenSSL also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return text;
}

std::string Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits,
                  [](char character) { return std::string_view(" \t\r\n").find(character) != std::string_view::npos; });

    // OpenSSL reads "=" as a zero wherever it stands and drops a trailing "-", so the shape is checked here.
    const std::size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);
    const bool isWellFormed = digits.size() % 4 == 0 && padding <= 2 && digits.find('=') >= digits.size() - padding;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!isWellFormed ||
        EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size())) != std::ssize(bytes))
        throw std::invalid_argument("The text is not Base64");
    // The decoder counts padding as zero bytes: "QQ==" comes back as three bytes and is cut to
    // one.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace velmora::Base64
