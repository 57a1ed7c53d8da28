// Any payload is either refused with a `TableError`, or gives rows that the writer and the reader carry unchanged.

#include "game/tables/BuffTable.h"
#include "game/tables/RewardTable.h"
#include "game/tables/ShopTable.h"
#include "game/tables/format/TableFile.h"

#include <cstdlib>

namespace velmora {
namespace {

void ReadAndWriteBack(std::string_view payload, const TableSchema& schema) {
    std::vector<CellRow> rows;
    try {
        rows = TableFile::ReadPayload(payload, schema);
    } catch (const TableError&) {
        return;
    }

    // Bytes are compared, not cells, because a number that is not a number equals nothing.
    const std::string written = TableFile::WritePayload(rows, schema);
    if (TableFile::WritePayload(TableFile::ReadPayload(written, schema), schema) != written) std::abort();
}

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;

    // Between them these have a column of every type.
    static const TableSchema schemas[] = {RewardTable::Schema(), BuffTable::Schema(), ShopTable::Schema()};
    for (const TableSchema& schema : schemas) ReadAndWriteBack({reinterpret_cast<const char*>(data), size}, schema);
    return 0;
}
