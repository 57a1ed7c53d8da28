#pragma once

#include "game/tables/format/Nrbf.h"
#include "game/tables/format/TableSchema.h"

/// The names and types in a table's object graph, on which its reader and its writer agree.
namespace velmora::TableGraph {

inline constexpr std::string_view ListClassPrefix = "System.Collections.Generic.List`1[";
inline constexpr std::string_view ItemsMember = "_items";
inline constexpr std::string_view SizeMember = "_size";
inline constexpr std::string_view VersionMember = "_version";
inline constexpr std::string_view EnumMember = "value__";

inline std::string RowClassName(const TableSchema& schema) {
    return "DataTables." + schema.name + "Table+Data";
}

/// `None` for texts and enums, which are objects.
constexpr Nrbf::Primitive PrimitiveOf(ColumnType type) {
    switch (type) {
    case ColumnType::Int: return Nrbf::Primitive::Int32;
    case ColumnType::Long: return Nrbf::Primitive::Int64;
    case ColumnType::Float: return Nrbf::Primitive::Single;
    case ColumnType::Double: return Nrbf::Primitive::Double;
    case ColumnType::Bool: return Nrbf::Primitive::Boolean;
    default: return Nrbf::Primitive::None;
    }
}

} // namespace velmora::TableGraph
