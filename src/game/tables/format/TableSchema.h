#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

enum class ColumnType { Text, Int, Long, Float, Double, Bool, Enum };

struct TableColumn {
    std::string name;
    ColumnType type = ColumnType::Text;
    /// The word for the type in a sheet: "string", "int" and so on, or the name of the enum.
    std::string typeName;
    /// The names of an enum's members, by number.
    std::vector<std::string_view> enumMembers;
};

/// What the reader and the writers need to know of a table. The first column is the key.
struct TableSchema {
    std::string name;
    std::vector<TableColumn> columns;
};

/// An enum is held as its number. A missing text is the empty text.
using Cell = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool>;

/// One cell for each column of a schema.
using CellRow = std::vector<Cell>;

/// A fault in a table's file, or a row that it lacks.
class TableError : public std::runtime_error {
public:
    TableError(const std::string& table, const std::string& fault) : runtime_error("Table " + table + ": " + fault) {}
};

} // namespace velmora
