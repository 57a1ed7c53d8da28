/*
 * Turns text into a self-contained encrypted blob and back. Encrypt draws a random vector and puts
 * it in front of what Transform returns; Decrypt cuts it off again and runs Transform the other
 * way. Both directions take the key from Key(), so the blob carries everything else that
 * decryption needs. Every failure leaves as an exception, never as partial output.
 */
#include "game/save/AESUtils.h"

#include "engine/core/Base64.h"
#include "engine/core/BuildSettings.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace velmora::AESUtils {
namespace {

constexpr std::size_t BlockSize = 16;
constexpr std::size_t KeySize = 32;

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string_view Key() {
    // Decoded once, on the first call; the length is checked on each call.
    static const std::string key = Base64::Decode(BuildSettings::SaveKey);
    if (key.size() != KeySize) throw std::logic_error("VELMORA_SAVE_KEY is not a 256-bit key");
    return key;
}

std::string Transform(Direction direction, std::string_view vector, std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of text become 32, and 16
    // also become 32.
    std::string output(input.size() + BlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    // The chain stops at the first step that fails, and a context that could not be allocated
    // counts as one.
    const bool isDone = cipher &&
                        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(Key()), Bytes(vector),
                                          direction == Direction::Encrypt) &&
                        EVP_CipherUpdate(cipher.get(), out, &bodySize, Bytes(input), static_cast<int>(input.size())) &&
                        EVP_CipherFinal_ex(cipher.get(), out + bodySize, &tailSize);
    if (!isDone) throw std::runtime_error("The save is damaged or was made with another key");
    output.resize(bodySize + tailSize);
    return output;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("The system has no random bytes to give");
    return bytes;
}

} // namespace

std::string Encrypt(std::string_view plainText) {
    if (plainText.empty()) throw std::invalid_argument("plainText is empty");

    const std::string vector = RandomBytes(BlockSize);
    return vector + Transform(Direction::Encrypt, vector, plainText);
}

std::string Decrypt(std::string_view cipherData) {
    // A blob of exactly 16 bytes passes here but fails in Transform, since padded ciphertext has
    // at least one block.
    if (cipherData.size() < BlockSize) throw std::invalid_argument("Invalid cipherData");
    return Transform(Direction::Decrypt, cipherData.substr(0, BlockSize), cipherData.substr(BlockSize));
}

std::string GenerateBase64AESKey(int keySizeInBits) {
    // Key() accepts only the 256-bit size, which gives 256 / 8 = 32 bytes.
    if (keySizeInBits != 128 && keySizeInBits != 192 && keySizeInBits != 256)
        throw std::invalid_argument("AES 키 길이는 128, 192, 256 중 하나여야 합니다.");
    return Base64::Encode(RandomBytes(keySizeInBits / CHAR_BIT));
}

} // namespace velmora::AESUtils
