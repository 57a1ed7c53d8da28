/*
 * Finds each area's foothold id while the area table loads, logging areas that have none.
 */
#include "game/tables/AreaTable.h"

#include "engine/core/Log.h"
#include "game/tables/FootholdTable.h"

namespace velmora {

void AreaRow::Init() {
    FootholdId = FootholdTable::Instance().GetFootholdIdLinkedTo(FootholdType::Area, Id);
    if (FootholdId.empty()) Log::Info("<color=magenta>Area {}의 FootholdId 없음</color>", Id);
}

} // namespace velmora
