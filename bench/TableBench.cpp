/*
 * Times the reading, decoding and installing of a text table. The file is written once before the
 * loop with the same schema and password that each iteration reads it with, so writing is not
 * timed.
 */
#include "engine/core/Files.h"
#include "game/tables/LanguagesTable.h"
#include "game/tables/format/TableFile.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

/// From the file to an indexed table of 1,000 texts in seven languages. The budget is 5 ms.
void LoadLanguageTable(benchmark::State& state) {
    const TableSchema schema = LanguagesTable::Schema();
    std::vector<CellRow> cells;
    for (int i = 0; i < 1000; ++i) {
        // Each column first gets the same sentence; then the first is overwritten with a key, so
        // that no two rows share one.
        cells.emplace_back(schema.columns.size(),
                           fmt::format("A sentence of the usual length, with the number {}.", i));
        cells.back().front() = fmt::format("PopupMessage_{}", i);
    }
    const auto file = Files::ProgramFolder() / "bench-languages";
    Files::Write(file, TableFile::Write(cells, schema, "password"));

    for (auto _ : state) {
        LanguagesTable::Install(RowsFromCells<LanguagesRow>(TableFile::Read(Files::Read(file), schema, "password")));
        benchmark::DoNotOptimize(LanguagesTable::Instance().Count());
    }
    std::filesystem::remove(file);
    EndRun();
}
BENCHMARK(LoadLanguageTable)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
