/*
 * Fades a dark mask in and out as the events of the room level-up popup arrive, switching its
 * object on before the first fade and off after the last.
 */
#include "game/stage/RoomLevelUpMaskLayer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/GlobalEvents.h"

namespace velmora {
namespace {

constexpr float Darkness = 0.7F;

} // namespace

VELMORA_COMPONENT(RoomLevelUpMaskLayer);

void RoomLevelUpMaskLayer::OnWake() {
    GlobalEventSystem::Subscribe<EventShowRoomLevelUpPopup>(*this, &RoomLevelUpMaskLayer::Show);
    GlobalEventSystem::Subscribe<EventHideRoomLevelUpPopup>(*this, &RoomLevelUpMaskLayer::Hide);
}

void RoomLevelUpMaskLayer::Show() {
    layerMask->Object().SetActive(true);
    // A fade-out still running would end by switching the mask off again, so it is stopped first.
    Tweens::Kill(*layerMask);
    Tweens::Fade(*layerMask, Darkness, duration).From(0);
}

void RoomLevelUpMaskLayer::Hide() {
    Tweens::Kill(*layerMask);
    Tweens::Fade(*layerMask, 0, duration).OnComplete([mask = layerMask] { mask->Object().SetActive(false); });
}

} // namespace velmora
