/*
 * Links each room row to its pad by the row's `Id`, not its `RoomId`, and logs rows without one.
 */
#include "game/tables/RoomTable.h"

#include "engine/core/Log.h"
#include "game/tables/FootholdTable.h"

namespace velmora {

void RoomRow::Init() {
    FootholdId = FootholdTable::Instance().GetFootholdIdLinkedTo(FootholdType::Room, Id);
    if (FootholdId.empty()) Log::Info("<color=magenta>Room {}의 FootholdId 없음</color>", Id);
}

} // namespace velmora
