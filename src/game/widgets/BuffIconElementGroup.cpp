/*
 * Rebuilds the row of running buffs when it is enabled, and again whenever a session timer is set
 * or runs out. The signals are connected only between OnEnable and OnDisable.
 */
#include "game/widgets/BuffIconElementGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/save/UserData.h"
#include "game/tables/BuffTable.h"

namespace velmora {

VELMORA_COMPONENT(BuffIconElementGroup);

void BuffIconElementGroup::OnEnable() {
    _timeData = UserData::GetFromMain<UserTimeData>();
    UpdateBuffContents();
    _timeData->OnSetSessionTime.Connect(*this, &BuffIconElementGroup::UpdateBuffContents);
    _timeData->OnSessionTimeOut.Connect(*this, &BuffIconElementGroup::UpdateBuffContents);
}

void BuffIconElementGroup::OnDisable() {
    if (!_timeData) return;
    _timeData->OnSetSessionTime.Disconnect(*this);
    _timeData->OnSessionTimeOut.Disconnect(*this);
}

void BuffIconElementGroup::UpdateBuffContents() {
    std::vector<BuffIconElementData> running;
    for (const BuffTable::Data& buff : BuffTable::Instance()) {
        const SessionTimeData* timer = _timeData->GetSessionTimeOrNull(TimeKey::GetByBuffId(buff.Id));
        // A buff whose DurationSec is zero or less is left out even if it has a timer.
        if (buff.DurationSec > 0 && timer && !timer->IsTimeOut()) running.push_back({buff.Id});
    }
    // Elements are matched by position: when the first of three buffs ends, the other two move up
    // one element and the last element is destroyed.
    RefreshContent(running);
}

} // namespace velmora
