/*
 * Hands the stage to its earnings panel, with a callback that closes the popup after a successful
 * collection.
 */
#include "game/screens/idle/IdleRewardsPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/idle/IdleEarningsCollectedElement.h"

namespace velmora {

VELMORA_COMPONENT(IdleRewardsPopup);

void IdleRewardsPopup::Init(std::string_view stageId) {
    idleEarningsCollected->Init(stageId, [this] { CloseWhenOpened(); });
}

} // namespace velmora
