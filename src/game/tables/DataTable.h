#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"
#include "game/foundation/Enums.h"
#include "game/tables/RowInterfaces.h"
#include "game/tables/format/RowDescription.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace velmora {

namespace detail {

std::vector<CellRow> LoadTableFile(const TableSchema& schema);
std::vector<std::size_t> ShuffledPositions(std::size_t count, std::optional<int> seed);

} // namespace detail

/// A read-only design table, loaded from its file on first use and kept for the run.
///
/// The described members of `TData` are the columns, and the first is the key. A row with an `Init` method completes
/// itself with it as the table loads. A lookup that returns a reference throws a `TableError` when it finds nothing;
/// one that returns a pointer gives the first match in file order, or null.
template <class TTable, class TData>
class DataTable {
public:
    using Data = TData;
    using RowList = std::vector<const Data*>;

    /// A load that fails keeps nothing, so the next use tries again.
    static const TTable& Instance() {
        if (!Cached()) Install(RowsFromCells<Data>(detail::LoadTableFile(Schema())));
        return *Cached();
    }

    /// Makes these rows the run's table in place of the file's, as tests do. Earlier references to rows end here.
    static void Install(std::vector<Data> rows) {
        auto table = std::make_unique<TTable>();
        table->_datas = std::move(rows);
        for (Data& row : table->_datas) {
            if constexpr (requires { row.Init(); }) row.Init();
            if (!table->_keyToData.emplace(row.*KeyColumn, &row).second)
                throw TableError(FileName(), fmt::format("two rows have the key {}", CellText(row.*KeyColumn)));
        }
        Cached() = std::move(table);
    }

    /// The name of the class without "Table".
    static std::string FileName() {
        const std::string name = TypeName<TTable>();
        return name.substr(0, name.rfind("Table"));
    }

    static TableSchema Schema() { return {FileName(), ColumnsOf<Data>()}; }

    DataTable() = default;
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;

    int Count() const { return static_cast<int>(_datas.size()); }
    const Data& operator[](int index) const { return _datas.at(index); }
    const std::vector<Data>& GetDatas() const { return _datas; }
    auto begin() const { return _datas.begin(); }
    auto end() const { return _datas.end(); }

    bool Contains(const auto& key) const { return Find(key) != nullptr; }
    /// Null when no row has the key.
    const Data* FindRow(const auto& key) const { return Find(key); }

    const Data* FindFirst(const auto& isWanted) const {
        const auto row = std::ranges::find_if(_datas, isWanted);
        return row == _datas.end() ? nullptr : &*row;
    }

    RowList FindAll(const auto& isWanted) const {
        RowList rows;
        for (const Data& row : _datas)
            if (isWanted(row)) rows.push_back(&row);
        return rows;
    }

    /// The highest value of a column among the rows wanted; none when no row is.
    template <class T>
    std::optional<T> TopOf(T Data::*column, const auto& isWanted) const {
        std::optional<T> top;
        for (const Data& row : _datas)
            if (isWanted(row)) top = std::max(top.value_or(row.*column), row.*column);
        return top;
    }

    const Data& GetRandom() const { return Random().Pick(_datas); }

    /// Up to `count` different rows. The seed defaults to the frame number.
    RowList GetShuffledData(int count, std::optional<int> seed = {}) const {
        RowList rows;
        for (const std::size_t position : detail::ShuffledPositions(_datas.size(), seed))
            if (std::ssize(rows) < count) rows.push_back(&_datas[position]);
        return rows;
    }

protected:
    const Data* Find(const auto& key) const {
        const auto entry = _keyToData.find(key);
        return entry == _keyToData.end() ? nullptr : entry->second;
    }

    const Data& At(const auto& key) const {
        const Data* row = Find(key);
        if (!row) throw TableError(FileName(), fmt::format("no row has the key {}", CellText(key)));
        return *row;
    }

private:
    using KeyMember = boost::mp11::mp_front<ColumnMembers<Data>>;
    static constexpr auto KeyColumn = KeyMember::pointer;

    static std::unique_ptr<TTable>& Cached() { return PerRun<std::unique_ptr<TTable>>(); }

    std::vector<Data> _datas;
    std::map<ColumnValue<Data, KeyMember>, const Data*, std::less<>> _keyToData;
};

} // namespace velmora
