#pragma once

#include <string>

namespace velmora {

struct FootholdRow;

/// How an unlock pad presents what it opens.
namespace FootholdLabel {

/// Throws when the pad has none.
const FootholdRow& RowOf(std::string_view stageId, std::string_view footholdId);

/// Empty for a room without a row.
std::string IconAddress(const FootholdRow& foothold);
/// In the current language.
std::string Name(const FootholdRow& foothold);
/// For the log.
std::string Describe(const FootholdRow& foothold);

} // namespace FootholdLabel
} // namespace velmora
