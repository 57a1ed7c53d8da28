#pragma once

#include <string_view>

/// Which addresses the game opens. Links come from settings, mail and web pages, so none is trusted.
namespace velmora::Links {

/// `Page` is one of the game's own pages, "page:<name>", which may carry a query.
enum class Kind { Refused, Web, Mail, Page };

Kind KindOf(std::string_view url);

/// The name in an address of the kind `Page`.
std::string_view PageName(std::string_view url);

} // namespace velmora::Links
