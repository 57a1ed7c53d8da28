/*
 * Does the untemplated work behind the data tables: reading a table's file into cells and
 * producing a shuffled order of row positions.
 */
#include "game/tables/DataTable.h"

#include "engine/core/BuildSettings.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/tables/format/TableFile.h"

#include <numeric>

namespace velmora::detail {
namespace {

/// The tables and the save also work without a world, from the assets that were built with the program.
std::string ReadResource(const std::string& path) {
    return World::Exists() ? Assets().ReadResource(path) : Files::Read(Files::ProgramFolder() / "../assets" / path);
}

} // namespace

std::vector<CellRow> LoadTableFile(const TableSchema& schema) {
    return TableFile::Read(ReadResource(TableFile::PathOf(schema)), schema, BuildSettings::TablePassword);
}

std::vector<std::size_t> ShuffledPositions(std::size_t count, std::optional<int> seed) {
    // Without a seed, calls in the same frame with the same count give the same order.
    RandomSource random(seed ? *seed : Time::FrameCount());
    std::vector<std::uint64_t> keys(count);
    std::ranges::generate(keys, [&] { return random.NextBits(); });

    std::vector<std::size_t> positions(count);
    std::iota(positions.begin(), positions.end(), 0);
    // Sorts positions by their random keys: keys 9, 2, 5 give 1, 2, 0. Equal keys keep their
    // order, so a seed fixes the result.
    std::ranges::stable_sort(positions, {}, [&](std::size_t position) { return keys[position]; });
    return positions;
}

} // namespace velmora::detail
