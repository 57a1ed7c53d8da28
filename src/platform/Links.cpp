/*
 * Classifies an address by its prefix, refusing what matches none, and extracts the name from a
 * page address.
 */
#include "platform/Links.h"

#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>
#include <cctype>

namespace velmora::Links {
namespace {

constexpr std::string_view PageScheme = "page:";

bool IsPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

} // namespace

Kind KindOf(std::string_view url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c); })) return Kind::Refused;
    if (boost::istarts_with(url, "https://") || boost::istarts_with(url, "http://")) return Kind::Web;
    if (boost::istarts_with(url, "mailto:")) return Kind::Mail;
    // The prefix test must come first, because PageName cuts off five characters without looking.
    // Unlike the web and mail prefixes, this one is case-sensitive.
    return url.starts_with(PageScheme) && IsPlainName(PageName(url)) ? Kind::Page : Kind::Refused;
}

std::string_view PageName(std::string_view url) {
    url.remove_prefix(PageScheme.size());
    // "page:help?x=1" gives "help"; without a query or fragment the whole rest is kept.
    return url.substr(0, url.find_first_of("?#"));
}

} // namespace velmora::Links
