#pragma once

#include <string>
#include <string_view>

/// AES in CBC mode with PKCS#7 padding. The key is the 16, 24 or 32 characters of the key text themselves, and the IV
/// is the first 16 of them. Both functions throw on a key text of another length.
namespace velmora::CryptoAES {

std::string Encrypt(std::string_view plain, std::string_view keyText);

/// Throws when the length or the padding is wrong, which is also how a wrong key usually shows.
std::string Decrypt(std::string_view encrypted, std::string_view keyText);

} // namespace velmora::CryptoAES

namespace velmora::EncryptUtil {

/// 32 lowercase hexadecimal digits.
std::string GetMD5Hash(std::string_view text);

} // namespace velmora::EncryptUtil
