#pragma once

#include <string>
#include <string_view>

/// Base64 with the standard alphabet and "=" padding, on one line.
namespace velmora::Base64 {

std::string Encode(std::string_view bytes);

/// Skips white space. Throws `std::invalid_argument` for any other text that is not Base64.
std::string Decode(std::string_view text);

} // namespace velmora::Base64
