/*
 * Forwards a marker's label to its text, whose reference must be set.
 */
#include "game/screens/rewards/BonusRewardPoint.h"

#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(BonusRewardPoint);

void BonusRewardPoint::SetText(std::string_view label) {
    text->SetText(label);
}

} // namespace velmora
