#pragma once

#include "game/tables/format/TableSchema.h"

namespace velmora {

/// The rows of a table's CSV sheet, whose layout docs/tables.md describes. Throws one error with a line for each fault,
/// which gives the file, the line and the column.
std::vector<CellRow> ReadSheet(std::string_view text, std::string_view fileName, const TableSchema& schema);

} // namespace velmora
