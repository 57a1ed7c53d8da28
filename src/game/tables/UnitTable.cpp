/*
 * Links each staff row to the pad whose `LinkedId` is its `Id`.
 */
#include "game/tables/UnitTable.h"

#include "game/tables/FootholdTable.h"

namespace velmora {

void UnitRow::Init() {
    FootholdId = FootholdTable::Instance().GetFootholdIdLinkedTo(FootholdType::Unit, Id);
}

} // namespace velmora
