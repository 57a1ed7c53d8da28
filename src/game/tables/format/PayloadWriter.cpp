/*
 * Serialises rows of cells into an MS-NRBF stream, built front to back in one string. Ids are
 * fixed for the list, its array and the library, then run on through the rows, and `_nextId` hands
 * out the rest to texts and enum values as cells are written. The row class and each enum class
 * are described in full at their first object, and later objects refer back to its id, so the
 * order of the calls matters.
 */
#include "game/tables/format/TableFile.h"
#include "game/tables/format/TableGraph.h"

#include <map>

namespace velmora {
namespace {

using Nrbf::Kind;
using Nrbf::Primitive;
using Nrbf::Record;

/// Writes a table's object graph: the list, its array of references, then each row.
class PayloadWriter {
public:
    explicit PayloadWriter(const TableSchema& schema) : _schema(schema) {}

    std::string WriteRows(const std::vector<CellRow>& rows) && {
        const auto count = static_cast<std::int32_t>(rows.size());
        // Rows take consecutive ids from 4, so three rows have 4 to 6 and the first text or enum
        // value gets 7.
        _nextId = FirstRowId + count;

        Put(Record::Header, ListId, NoCallHeaders, Nrbf::MajorVersion, Nrbf::MinorVersion);
        PutList(count);
        if (count > 0) Put(Record::Library, LibraryId, LibraryName);
        for (std::int32_t i = 0; i < count; ++i) PutRow(FirstRowId + i, rows[i]);
        Put(Record::End);
        return std::move(_bytes);
    }

private:
    static constexpr std::int32_t NoCallHeaders = -1;
    static constexpr std::int32_t ListId = 1;
    static constexpr std::int32_t ItemsId = 2;
    static constexpr std::int32_t LibraryId = 3;
    static constexpr std::int32_t FirstRowId = 4;
    static constexpr std::string_view LibraryName = "Velmora, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view ListClassName =
        "System.Collections.Generic.List`1[[System.Object, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";

    template <class... Values>
    void Put(const Values&... values) {
        (PutOne(values), ...);
    }

    // Copies the value's bytes as they lie in memory, so the argument's type fixes the width: a
    // bare `3` is written as an `int`.
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void PutOne(T value) {
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
    }

    void PutOne(std::string_view text) {
        // The length goes first, seven bits at a time from the lowest, with the high bit set while
        // more follow: 300 becomes 0xAC 0x02.
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) PutOne(static_cast<std::uint8_t>(length | 0x80));
        PutOne(static_cast<std::uint8_t>(length));
        _bytes += text;
    }

    void PutList(std::int32_t count) {
        Put(Record::SystemClassWithMembersAndTypes, ListId, ListClassName);
        Put(3, TableGraph::ItemsMember, TableGraph::SizeMember, TableGraph::VersionMember);
        Put(Kind::ObjectArray, Kind::Primitive, Kind::Primitive, Primitive::Int32, Primitive::Int32);
        Put(Record::Reference, ItemsId, count, count);

        Put(Record::ObjectArray, ItemsId, count);
        for (std::int32_t i = 0; i < count; ++i) Put(Record::Reference, FirstRowId + i);
    }

    void PutRow(std::int32_t id, const CellRow& cells) {
        if (id == FirstRowId)
            PutRowClass();
        else
            Put(Record::ClassWithId, id, FirstRowId);
        // `at` throws when a row has fewer cells than the schema has columns.
        for (std::size_t i = 0; i < _schema.columns.size(); ++i) PutCell(cells.at(i), _schema.columns[i]);
    }

    void PutRowClass() {
        const auto& columns = _schema.columns;
        Put(Record::ClassWithMembersAndTypes, FirstRowId, TableGraph::RowClassName(_schema));
        Put(static_cast<std::int32_t>(columns.size()));
        for (const TableColumn& column : columns) Put(column.name);
        for (const TableColumn& column : columns) Put(KindOf(column.type));
        // This takes a single pass in column order, because an enum's name and library and a
        // primitive's code share one sequence. Texts add nothing to it.
        for (const TableColumn& column : columns) {
            if (KindOf(column.type) == Kind::Class) Put(column.typeName, LibraryId);
            if (KindOf(column.type) == Kind::Primitive) Put(TableGraph::PrimitiveOf(column.type));
        }
        Put(LibraryId);
    }

    static Kind KindOf(ColumnType type) {
        if (type == ColumnType::Text) return Kind::String;
        return type == ColumnType::Enum ? Kind::Class : Kind::Primitive;
    }

    void PutCell(const Cell& cell, const TableColumn& column) {
        if (column.type == ColumnType::Text) Put(Record::String, _nextId++);
        if (column.type == ColumnType::Enum) PutEnumClass(column.typeName);
        // Writes whichever alternative the cell holds, so it must match the column's type: a
        // `std::int64_t` in an `Int` column would put eight bytes where four are declared.
        std::visit([this](const auto& value) { PutOne(value); }, cell);
    }

    /// An enum value is written in place, under a negative id because nothing refers to it.
    void PutEnumClass(const std::string& name) {
        const std::int32_t id = -_nextId++;
        // `emplace` keeps the id already stored for a name. If an enum's first value got -7, a
        // later one with -8 is written with -7 as the reference to its class.
        const auto [first, isFirst] = _enumClassIds.emplace(name, id);
        if (isFirst)
            Put(Record::ClassWithMembersAndTypes, id, name, 1, TableGraph::EnumMember, Kind::Primitive,
                Primitive::Int32, LibraryId);
        else
            Put(Record::ClassWithId, id, first->second);
    }

    const TableSchema& _schema;
    std::string _bytes;
    std::int32_t _nextId = 0;
    std::map<std::string, std::int32_t> _enumClassIds;
};

} // namespace

std::string TableFile::WritePayload(const std::vector<CellRow>& rows, const TableSchema& schema) {
    return PayloadWriter(schema).WriteRows(rows);
}

} // namespace velmora
