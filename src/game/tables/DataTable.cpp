#include "game/tables/DataTable.h"

#include "engine/core/BuildSettings.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "game/tables/format/TableFile.h"

#include <numeric>

namespace velmora::detail {

std::vector<CellRow> LoadTableFile(const TableSchema& schema) {
    const std::string bytes = Files::Read(Files::ProgramFolder() / "../assets" / TableFile::PathOf(schema));
    return TableFile::Read(bytes, schema, BuildSettings::TablePassword);
}

std::vector<std::size_t> ShuffledPositions(std::size_t count, std::optional<int> seed) {
    RandomSource random(seed ? *seed : Time::FrameCount());
    std::vector<std::uint64_t> keys(count);
    std::ranges::generate(keys, [&] { return random.NextBits(); });

    std::vector<std::size_t> positions(count);
    std::iota(positions.begin(), positions.end(), 0);
    std::ranges::stable_sort(positions, {}, [&](std::size_t position) { return keys[position]; });
    return positions;
}

} // namespace velmora::detail
