/*
 * Encrypts and decrypts whole texts in memory with OpenSSL, and hashes texts with MD5. Both
 * directions share `RunCipher`, so key handling, size limits and errors are the same for them.
 */
#include "game/tables/format/CryptoAES.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

namespace velmora {
namespace {

constexpr int BlockSize = 16;

enum class Direction { Decrypt, Encrypt };

// The key's length alone picks the AES variant.
const EVP_CIPHER* CipherFor(std::string_view keyText) {
    switch (keyText.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");
    }
}

std::string RunCipher(std::string_view input, std::string_view keyText, Direction direction) {
    // OpenSSL takes the length as an int, and the output may be one block longer than the input.
    if (input.size() > std::numeric_limits<int>::max() - BlockSize) throw std::length_error("the file is too long");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough.
    std::string output(input.size() + BlockSize, '\0');
    const auto* key = reinterpret_cast<const unsigned char*>(keyText.data());
    const auto* in = reinterpret_cast<const unsigned char*>(input.data());
    auto* out = reinterpret_cast<unsigned char*>(output.data());

    int bodySize = 0;
    int tailSize = 0;
    // The context is tested first because the calls after it use it. A bad key length leaves as
    // `std::invalid_argument` from `CipherFor`, and the context is still freed.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), CipherFor(keyText), nullptr, key, key, direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), out, &bodySize, in, static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + bodySize, &tailSize))
        throw std::runtime_error("the password is wrong or the file is damaged");

    // Cuts off the unused room: 20 plain bytes get a buffer of 36, the cipher writes 16 and then
    // 16, and 32 remain.
    output.resize(bodySize + tailSize);
    return output;
}

} // namespace

std::string CryptoAES::Encrypt(std::string_view plain, std::string_view keyText) {
    return RunCipher(plain, keyText, Direction::Encrypt);
}

std::string CryptoAES::Decrypt(std::string_view encrypted, std::string_view keyText) {
    return RunCipher(encrypted, keyText, Direction::Decrypt);
}

std::string EncryptUtil::GetMD5Hash(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    // Two digits for each byte keep leading zeros, so 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace velmora
