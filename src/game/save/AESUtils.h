#pragma once

#include <string>
#include <string_view>

/// The cipher of the save: AES-256-CBC with PKCS#7 padding, under the build's save key.
namespace velmora::AESUtils {

/// A fresh 16-byte initialisation vector followed by the ciphertext. Throws for an empty text.
std::string Encrypt(std::string_view plainText);

/// Throws when the blob is too short or was not made with this key.
std::string Decrypt(std::string_view cipherData);

/// A new random key of 128, 192 or 256 bits in Base64, such as the save key setting takes. Throws for other sizes.
std::string GenerateBase64AESKey(int keySizeInBits);

} // namespace velmora::AESUtils
