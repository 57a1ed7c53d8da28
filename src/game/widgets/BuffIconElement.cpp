/*
 * Shows one buff's icon and its running time. Refresh picks the icon and stores the key of the
 * buff's timer; ShowTimeLeft looks the timer up by that key, at once and then on every update.
 */
#include "game/widgets/BuffIconElement.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/save/UserData.h"
#include "game/tables/BuffTable.h"

namespace velmora {

VELMORA_COMPONENT(BuffIconElement);

void BuffIconElement::Refresh(const BuffIconElementData& data) {
    icon->SetSprite(ResourceService::LoadAsset<Sprite>(BuffTable::Instance().GetDataById(data.BuffId).IconPath));
    _timeKey = TimeKey::GetByBuffId(data.BuffId);
    ShowTimeLeft();
}

void BuffIconElement::ShowTimeLeft() {
    const SessionTimeData* timer = UserData::GetFromMain<UserTimeData>().GetSessionTimeOrNull(_timeKey);
    // Without a timer the last text and ring stay as they were.
    if (!timer) return;
    const double remaining = timer->GetRemainingTime().TotalSeconds();
    timeText->SetText(FormatUtil::GetFormattedTime(static_cast<int>(remaining)));
    // With 30 of 120 seconds left the ring is filled to 0.25.
    fill->SetFillAmount(Clamp01(static_cast<float>(remaining / timer->Duration.TotalSeconds())));
}

} // namespace velmora
