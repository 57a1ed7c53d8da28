/*
 * Writes the day number into the card's translated label; the other setters are inline.
 */
#include "game/screens/daily/DailyRewardElement.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/TranslationText.h"

namespace velmora {

VELMORA_COMPONENT(DailyRewardElement);

void DailyRewardElement::SetDay(int day) {
    dayText->SetFormat("LoginDayN", day);
}

} // namespace velmora
