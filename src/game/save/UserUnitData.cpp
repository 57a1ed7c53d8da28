/*
 * Raises a unit's level, reports it to the quests and then signals it.
 */
#include "game/save/UserUnitData.h"

#include "game/save/UserMainData.h"

namespace velmora {

void UserUnitData::LevelUp() {
    ++_entity.Level;
    MarkDirty();
    // Reads the raised level: 0 to 1 is a hire, 1 to 2 an upgrade.
    const DailyMissionType deed = Level() == 1 ? DailyMissionType::Hire : DailyMissionType::Upgrade;
    Main().GetFromMain<UserQuestData>().AddAchieved(deed, UnitCategory());
    OnLevelUpUnit.Emit(Level());
}

} // namespace velmora
