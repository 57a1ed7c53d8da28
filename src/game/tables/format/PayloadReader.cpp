/*
 * Turns a payload into rows of cells in the order of the schema's columns. The whole stream is
 * first parsed into an object graph, with member types that the stream leaves out supplied by
 * name. The rows are then reached from the root list through its array of items, and each column's
 * value is looked up by name and checked against the column's type. Memory for the cells is
 * charged to one budget for the whole payload, and a runtime error on the way ends as a
 * `TableError` that names the table.
 */
#include "game/tables/format/ObjectGraph.h"
#include "game/tables/format/TableFile.h"
#include "game/tables/format/TableGraph.h"

#include <fmt/format.h>

namespace velmora {
namespace {

using Object = ObjectGraph::Object;
using Value = ObjectGraph::Value;

/// Finds a table's rows in its object graph.
class PayloadReader {
public:
    // Parsing happens while `_graph` is constructed and may call `TypeOf`, which reads `_schema`
    // and `_rowClass`. Those members must therefore stay declared before it.
    PayloadReader(std::string_view payload, const TableSchema& schema)
        : _schema(schema), _rowClass(TableGraph::RowClassName(schema)), _bytesLeft(MaxGrowth * payload.size()),
          _graph(payload, [this](auto className, auto member) { return TypeOf(className, member); }) {}

    std::vector<CellRow> ReadRows() {
        const Object& list = _graph.Root();
        const Object* items = _graph.Follow(list.Member(TableGraph::ItemsMember).value_or(Value()));
        const auto size = As<std::int32_t>(list.Member(TableGraph::SizeMember));
        if (!items || !items->IsArray() || !size || !list.type->name.starts_with(TableGraph::ListClassPrefix))
            throw std::runtime_error("the root is not a list");
        // The array may be longer than the list, as spare capacity: a size of 3 fits an array of
        // 4, a size of 5 does not.
        if (*size < 0 || std::cmp_greater(*size, items->length))
            throw std::runtime_error("the list's size does not fit its array");

        std::vector<CellRow> rows;
        for (const auto& [place, value] : items->slots) {
            // Slots are in order of place, so the first one past the size ends the rows.
            if (std::cmp_greater_equal(place, *size)) break;
            const Object* item = _graph.Follow(value);
            if (item == &list || item == items) throw std::runtime_error("the list contains itself");
            // Nulls and objects of other classes are skipped, yet `place` still counts them in
            // error messages.
            if (item && item->type && item->type->name == _rowClass) rows.push_back(ReadRow(*item, place));
        }
        return rows;
    }

private:
    /// A row or a text that is written once can be referred to without end, so the cells get a budget of memory: this
    /// many times the payload's length.
    static constexpr std::size_t MaxGrowth = 256;

    // No conversion takes place: a `std::int64_t` in an `Int` column yields nothing, which
    // `ReadRow` reports as a wrong type.
    template <class T>
    static std::optional<T> As(const std::optional<Value>& value) {
        return value && std::holds_alternative<T>(*value) ? std::optional(std::get<T>(*value)) : std::nullopt;
    }

    Nrbf::Primitive TypeOf(std::string_view className, std::string_view member) const {
        if (className == _rowClass) {
            const auto column = std::ranges::find(_schema.columns, member, &TableColumn::name);
            return column == _schema.columns.end() ? Nrbf::Primitive::None : TableGraph::PrimitiveOf(column->type);
        }
        const bool isNumber =
            member == TableGraph::SizeMember || member == TableGraph::VersionMember || member == TableGraph::EnumMember;
        return isNumber ? Nrbf::Primitive::Int32 : Nrbf::Primitive::None;
    }

    CellRow ReadRow(const Object& row, std::size_t place) {
        // Charged before the allocation, and again each time the same row is referred to.
        Spend(_schema.columns.size() * sizeof(Cell));
        CellRow cells;
        cells.reserve(_schema.columns.size());
        for (const TableColumn& column : _schema.columns) {
            const auto fault = [&](std::string_view what) {
                return std::runtime_error(fmt::format("row {}, column {}: {}", place + 1, column.name, what));
            };
            const auto value = row.Member(column.name);
            if (!value) throw fault("the column is missing");
            // `cells` is empty only at the first column, the key. A null in a later text column
            // becomes the empty text.
            if (cells.empty() && std::holds_alternative<std::monostate>(*value)) throw fault("the key is null");

            auto cell = ReadCell(*value, column);
            if (!cell) throw fault("the value is not of type " + column.typeName);
            cells.push_back(std::move(*cell));
        }
        return cells;
    }

    std::optional<Cell> ReadCell(const Value& value, const TableColumn& column) {
        switch (column.type) {
        case ColumnType::Text: return ReadText(value);
        case ColumnType::Int: return As<std::int32_t>(value);
        case ColumnType::Long: return As<std::int64_t>(value);
        case ColumnType::Float: return As<float>(value);
        case ColumnType::Double: return As<double>(value);
        case ColumnType::Bool: return As<bool>(value);
        case ColumnType::Enum: return ReadEnum(value, column.typeName);
        }
        return std::nullopt;
    }

    std::optional<std::string> ReadText(const Value& value) {
        if (std::holds_alternative<std::monostate>(value)) return std::string();
        const Object* object = _graph.Follow(value);
        if (!object || !object->text) return std::nullopt;
        Spend(object->text->size());
        return std::string(*object->text);
    }

    std::optional<std::int32_t> ReadEnum(const Value& value, std::string_view enumName) const {
        const Object* object = _graph.Follow(value);
        if (!object || !object->type || object->type->name != enumName) return std::nullopt;
        return As<std::int32_t>(object->Member(TableGraph::EnumMember));
    }

    // Comparing first keeps the unsigned subtraction from wrapping. A payload of 1000 bytes allows
    // 256000 bytes of cells in all.
    void Spend(std::size_t bytes) {
        if (bytes > _bytesLeft) throw std::runtime_error("the rows are far larger than the file");
        _bytesLeft -= bytes;
    }

    const TableSchema& _schema;
    std::string _rowClass;
    std::size_t _bytesLeft;
    ObjectGraph _graph;
};

} // namespace

// The function's try block also covers the constructor, where the stream is parsed.
std::vector<CellRow> TableFile::ReadPayload(std::string_view payload, const TableSchema& schema) try {
    return PayloadReader(payload, schema).ReadRows();
} catch (const std::runtime_error& error) {
    throw TableError(schema.name, error.what());
}

} // namespace velmora
