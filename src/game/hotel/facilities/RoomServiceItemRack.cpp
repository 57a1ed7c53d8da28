/*
 * Shows the rack's pad from a room-service request that names this rack until that request is
 * fulfilled or cancelled. The subscriptions live from OnEnable to OnDisable, and the pad starts
 * out hidden. Apart from that, an unlocked rack marks room service as available in the stage's
 * record.
 */
#include "game/hotel/facilities/RoomServiceItemRack.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/foundation/GlobalEvents.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/ItemHandling.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/StockItem.h"
#include "game/save/UserStageData.h"
#include "game/stage/Stage.h"

namespace velmora {

VELMORA_COMPONENT(RoomServiceItemRack);

void RoomServiceItemRack::OnWake() {
    StockItemRack::OnWake();
    for (const auto& sprite : itemSprites)
        sprite->SetSprite(ItemHandling::Prototype(itemPrefab).ItemSprite().GetSprite());
}

template <class Event>
void RoomServiceItemRack::SetZoneActiveOn(bool isActive) {
    GlobalEventSystem::Subscribe<Event>(*this, [this, isActive](const Event& event) {
        // The events are global, so a rack also hears of requests meant for others.
        if (event.RoomServiceItemRack == this) SetZoneActive(isActive);
    });
}

void RoomServiceItemRack::OnEnable() {
    SetZoneActiveOn<EventRoomServiceRequested>(true);
    SetZoneActiveOn<EventRoomServiceFulfilled>(false);
    SetZoneActiveOn<EventRoomServiceCanceled>(false);
    SetZoneActive(false);
}

void RoomServiceItemRack::OnStart() {
    StockItemRack::OnStart();
    // Tried at once as well as on the signal, since the rack may have been unlocked before it
    // started.
    OfferRoomServiceIfUnlocked();
    if (unlockConditionBehaviour)
        unlockConditionBehaviour->OnUnlock.Connect(*this, &RoomServiceItemRack::OfferRoomServiceIfUnlocked);
}

void RoomServiceItemRack::OnDisable() {
    GlobalEventSystem::UnsubscribeAll(*this);
}

void RoomServiceItemRack::OfferRoomServiceIfUnlocked() const {
    if (IsUnlocked()) _stage->Record().SetRoomServiceAvailable(true);
}

void RoomServiceItemRack::SetZoneActive(bool isActive) const {
    interactableZone->Object().SetActive(isActive);
    footholdCanvas->SetActive(isActive);
}

Routine RoomServiceItemRack::ItemMoveRoutine(Ref<CarrySlot> slot, int /*maxAmount*/) {
    // The requested amount is ignored: a carrier without the item gets one, and a carrier that has
    // it gets nothing.
    if (!slot->Any(ItemType())) co_await StockItemRack::ItemMoveRoutine(slot, 1);
}

} // namespace velmora
