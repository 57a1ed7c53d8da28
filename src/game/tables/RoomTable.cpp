#include "game/tables/RoomTable.h"

#include "engine/core/Log.h"
#include "game/tables/FootholdTable.h"

namespace velmora {

void RoomRow::Init() {
    FootholdId = FootholdTable::Instance().GetFootholdIdLinkedTo(FootholdType::Room, Id);
    if (FootholdId.empty()) Log::Info("<color=magenta>Room {}의 FootholdId 없음</color>", Id);
}

int RoomTable::GetMaxLevelByRoomId(std::string_view stageId, std::string_view roomId) const {
    const RowList rows = FindAll([&](const Data& row) { return row.StageId == stageId && row.RoomId == roomId; });
    if (rows.empty()) throw TableError(FileName(), fmt::format("the stage \"{}\" has no room \"{}\"", stageId, roomId));
    return std::ranges::max(rows, {}, &Data::Level)->Level;
}

} // namespace velmora
