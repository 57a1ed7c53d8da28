/*
 * Derives a table's columns and its typed rows from one Boost.Describe description of a struct.
 * `ColumnsOf` and `RowFromCells` walk the same member list, so cells laid out by those columns
 * line up with the struct's members by position. An enum is held in a cell as a number and is cast
 * back when the struct is filled.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "game/tables/format/TableSchema.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <fmt/format.h>

// Turns the described members of a row struct into columns, and cells into such a struct.
namespace velmora {

template <class Row>
using ColumnMembers = boost::describe::describe_members<Row, boost::describe::mod_public>;

template <class Row, class Member>
using ColumnValue = std::remove_cvref_t<decltype(std::declval<Row>().*Member::pointer)>;

template <class Value>
TableColumn ColumnOf(const char* name) {
    if constexpr (std::is_enum_v<Value>) {
        TableColumn column{name, ColumnType::Enum, TypeName<Value>()};
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Value>>(
            [&](auto member) { column.enumMembers.emplace_back(member.name); });
        return column;
    } else {
        // `ColumnType` and these words follow the order of the alternatives of `Cell`.
        constexpr const char* words[] = {"string", "int", "long", "float", "double", "bool"};
        // For a type that `Cell` lacks, `mp_find` yields the number of alternatives, 6, which
        // fails the assertion. `bool` yields 5, the value of `ColumnType::Bool`.
        constexpr std::size_t index = boost::mp11::mp_find<Cell, Value>::value;
        static_assert(index < std::size(words), "A column cannot have this type");
        return {name, static_cast<ColumnType>(index), words[index]};
    }
}

template <class Row>
std::vector<TableColumn> ColumnsOf() {
    std::vector<TableColumn> columns;
    boost::mp11::mp_for_each<ColumnMembers<Row>>(
        [&]<class Member>(Member) { columns.push_back(ColumnOf<ColumnValue<Row, Member>>(Member::name)); });
    return columns;
}

// Expects a cell for each described public member, in the order of `ColumnsOf`. A cell that holds
// another type than its member makes `std::get` throw.
template <class Row>
Row RowFromCells(CellRow cells) {
    Row row;
    auto cell = cells.begin();
    boost::mp11::mp_for_each<ColumnMembers<Row>>([&]<class Member>(Member) {
        using Value = ColumnValue<Row, Member>;
        using Stored = std::conditional_t<std::is_enum_v<Value>, std::int32_t, Value>;
        row.*Member::pointer = static_cast<Value>(std::get<Stored>(std::move(*cell++)));
    });
    return row;
}

// The cells are moved all the way into the structs, so texts are not copied.
template <class Row>
std::vector<Row> RowsFromCells(std::vector<CellRow> cellRows) {
    std::vector<Row> rows;
    rows.reserve(cellRows.size());
    for (CellRow& cells : cellRows) rows.push_back(RowFromCells<Row>(std::move(cells)));
    return rows;
}

/// For a row of texts only: the column of that name, or null.
template <class Row>
std::string Row::*TextColumnNamed(std::string_view name) {
    std::string Row::*column = nullptr;
    boost::mp11::mp_for_each<ColumnMembers<Row>>([&](auto member) {
        if (name == member.name) column = member.pointer;
    });
    return column;
}

/// A value in quotes, for a message.
template <class Value>
std::string CellText(const Value& value) {
    // A number that no described enumerator has is shown as "?".
    if constexpr (std::is_enum_v<Value>)
        return CellText(boost::describe::enum_to_string(value, "?"));
    else
        return fmt::format("\"{}\"", value);
}

} // namespace velmora
