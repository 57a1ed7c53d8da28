#pragma once

#include "game/tables/format/TableSchema.h"

/// A table's file: a list of row objects in MS-NRBF (the payload), encrypted with a key made from a password.
namespace velmora::TableFile {

/// Relative to the assets folder.
std::string PathOf(const TableSchema& schema);

/// Columns are found by name; other members, and elements that are not rows, are passed over. Whatever is wrong with
/// the bytes, the outcome is a `TableError`.
std::vector<CellRow> Read(std::string_view bytes, const TableSchema& schema, std::string_view password);
std::vector<CellRow> ReadPayload(std::string_view payload, const TableSchema& schema);

std::string Write(const std::vector<CellRow>& rows, const TableSchema& schema, std::string_view password);
std::string WritePayload(const std::vector<CellRow>& rows, const TableSchema& schema);

} // namespace velmora::TableFile
