/*
 * Turns a CSV sheet into rows of typed cells, as the table's schema asks. The head is checked
 * against the schema first, then every data row is read by column type. Faults are gathered on the
 * way and thrown together, so one run shows all those of its stage.
 */
#include "content_build/tables/Sheet.h"

#include "content_build/tables/CsvReader.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace velmora {
namespace {

// Places among the records, not lines of the file, since blank lines are dropped. `DataBegin` is
// both the first data row and the number of rows in the head.
enum RowTypeOfIndex : std::size_t { Header, Name, Type, Option, DataBegin };

constexpr std::string_view UniqueKey = "UniqueKey";

template <class Number>
std::optional<Cell> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits the type. An empty cell, "1.5" for an integer, an
    // overflow and "inf" all fail.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Cell> ParseBool(std::string_view text) {
    const bool isTrue = boost::iequals(text, "true");
    if (!isTrue && !boost::iequals(text, "false")) return std::nullopt;
    return isTrue;
}

// Gives the member's place in the list, so with members Sword and Bow, "Bow" becomes 1. Case
// matters here, unlike in true and false.
std::optional<Cell> ParseEnum(std::string_view text, const std::vector<std::string_view>& members) {
    const auto member = std::ranges::find(members, text);
    if (member == members.end()) return std::nullopt;
    return static_cast<std::int32_t>(member - members.begin());
}

std::optional<Cell> ParseCell(const std::string& text, const TableColumn& column) {
    switch (column.type) {
    // A backslash followed by n in the cell becomes a line break. Text cannot fail, even when it
    // is empty.
    case ColumnType::Text: return boost::replace_all_copy(text, "\\n", "\n");
    case ColumnType::Int: return ParseNumber<std::int32_t>(text);
    case ColumnType::Long: return ParseNumber<std::int64_t>(text);
    case ColumnType::Float: return ParseNumber<float>(text);
    case ColumnType::Double: return ParseNumber<double>(text);
    case ColumnType::Bool: return ParseBool(text);
    case ColumnType::Enum: return ParseEnum(text, column.enumMembers);
    }
    return std::nullopt;
}

// Ends the sentence that `ReadRow` begins with "is not".
std::string Expectation(const TableColumn& column) {
    if (column.type == ColumnType::Enum)
        return fmt::format("a member of {} ({})", column.typeName, fmt::join(column.enumMembers, ", "));
    return column.type == ColumnType::Bool ? "true or false" : "a number of type " + column.typeName;
}

// Refers to the caller's file name and columns without copying them, so it must not outlive them.
class SheetReader {
public:
    SheetReader(std::string_view text, std::string_view fileName, const TableSchema& schema)
        : _fileName(fileName), _columns(schema.columns), _records(ReadCsv(text, fileName)) {}

    std::vector<CellRow> ReadRows() {
        CheckHead();
        // Stops here on a bad head, as columns that do not match would bring a fault in nearly
        // every row.
        ThrowFaults();

        std::vector<CellRow> rows;
        for (std::size_t i = DataBegin; i < _records.size(); ++i)
            if (HasEveryCell(_records[i])) rows.push_back(ReadRow(_records[i]));
        // Must come before the return, because rows with faults hold empty cells in place of the
        // bad ones.
        ThrowFaults();
        return rows;
    }

private:
    void Fault(int line, std::string_view fault) {
        _faults.push_back(fmt::format("{}:{}: {}", _fileName, line, fault));
    }

    // `place` counts from 0 and must be one of the table's columns; the message counts from 1.
    void CellFault(const CsvRecord& record, std::size_t place, std::string_view fault) {
        Fault(record.line, fmt::format("column {} ({}): {}", place + 1, _columns[place].name, fault));
    }

    void ThrowFaults() const {
        if (!_faults.empty()) throw std::runtime_error(fmt::to_string(fmt::join(_faults, "\n")));
    }

    void CheckHead() {
        // Returns at once, since the checks below index the head's rows.
        if (_records.size() < DataBegin)
            return Fault(1, "a sheet begins with four lines: a header, the column names, their types, and UniqueKey");

        const auto expect = [&](RowTypeOfIndex row, std::size_t place, std::string_view wanted) {
            const auto& fields = _records[row].fields;
            // A missing cell counts as empty, so the options row may be "UniqueKey" alone or have
            // commas after it.
            const std::string found = place < fields.size() ? fields[place] : "";
            if (found != wanted)
                CellFault(_records[row], place, fmt::format("expected \"{}\", found \"{}\"", wanted, found));
        };
        for (std::size_t place = 0; place < _columns.size(); ++place) {
            expect(Name, place, _columns[place].name);
            expect(Type, place, _columns[place].typeName);
            expect(Option, place, place == 0 ? UniqueKey : "");
        }
        // Names just the first column too many.
        if (const auto& names = _records[Name].fields; names.size() > _columns.size())
            Fault(_records[Name].line, fmt::format("the table has no column \"{}\"", names[_columns.size()]));
    }

    bool HasEveryCell(const CsvRecord& record) {
        const std::size_t count = record.fields.size();
        // A row with the wrong count is not read, for its cells could not be matched to columns.
        // In a table of two columns, an unquoted "Hello, world" after the key makes three cells
        // and brings the hint about quotes.
        if (count != _columns.size())
            Fault(record.line, fmt::format("the row has {} cells and the table {} columns{}", count, _columns.size(),
                                           count > _columns.size() ? "; a cell with a comma goes in quotes" : ""));
        return count == _columns.size();
    }

    CellRow ReadRow(const CsvRecord& record) {
        CellRow cells;
        for (std::size_t place = 0; place < _columns.size(); ++place) {
            const std::string& text = record.fields[place];
            const auto cell = ParseCell(text, _columns[place]);
            if (!cell) CellFault(record, place, fmt::format("\"{}\" is not {}", text, Expectation(_columns[place])));
            if (cell && place == 0) CheckKey(record, *cell);
            // An empty cell takes the place of a bad one, so the later cells stay in their columns
            // and their faults are found too.
            cells.push_back(cell.value_or(Cell()));
        }
        return cells;
    }

    void CheckKey(const CsvRecord& record, const Cell& key) {
        // Needed for text keys, which parse even when empty.
        if (record.fields[0].empty()) return CellFault(record, 0, "the key is empty");
        // `emplace` leaves an existing entry alone, so `first` still gives the line of the earlier
        // row. Parsed values are compared, which makes 7 and 07 the same integer key.
        const auto [first, isFirst] = _keyLines.emplace(key, record.line);
        if (!isFirst)
            CellFault(record, 0, fmt::format("the key \"{}\" is also on line {}", record.fields[0], first->second));
    }

    std::string_view _fileName;
    const std::vector<TableColumn>& _columns;
    std::vector<CsvRecord> _records;
    std::map<Cell, int> _keyLines;
    std::vector<std::string> _faults;
};

} // namespace

std::vector<CellRow> ReadSheet(std::string_view text, std::string_view fileName, const TableSchema& schema) {
    return SheetReader(text, fileName, schema).ReadRows();
}

} // namespace velmora
