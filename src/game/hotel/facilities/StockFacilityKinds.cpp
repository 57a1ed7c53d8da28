/*
 * Plays what a guest does at each kind of stocked facility, and swaps a sprite where the kind
 * shows its stock. The AnimateOnUseRoutine overrides are coroutines, in which every co_await holds
 * back the steps after it. The toilet and the booth take the guest in with EnterFurniture, and let
 * it go with LeaveFurniture after a jump back to unitPlaceHolder. The vending machine only hands
 * over an item, and the shaved ice machine inherits that.
 */
#include "game/hotel/facilities/StockFacilityKinds.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AnimalModel.h"
#include "game/foundation/ResourceService.h"
#include "game/hotel/facilities/Foothold.h"
#include "game/hotel/facilities/ItemHandling.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/StockItem.h"

namespace velmora {
namespace {

constexpr std::string_view IsDoorOpen = "IsDoorOpen";
constexpr float PauseAtDoor = 0.12F;
constexpr float ToiletSeconds = 4;

constexpr float PhotoSeconds = 5;
constexpr float ScaleInBooth = 0.9F;
constexpr float BoothScaleDuration = 0.2F;

// Reads the type off the prefab's prototype, so the sound is known before any item has been handed
// over.
const char* SoundOf(const Asset<Template>& itemPrefab) {
    return StockItem::GetSfxNameByType(ItemHandling::Prototype(itemPrefab).GetStockItemType());
}

} // namespace

VELMORA_COMPONENT(FacilityToilet);
VELMORA_COMPONENT(FacilityVendingMachine);
VELMORA_COMPONENT(FacilityShavedIceMachine);
VELMORA_COMPONENT(FacilityPhotoBooth);

void FacilityToilet::SetOutOfStock(bool isOutOfStock) {
    StockFacility::SetOutOfStock(isOutOfStock);
    toiletPaperHolder->SetSprite(ResourceService::LoadAsset<Sprite>(
        isOutOfStock ? "IngameAtlas[ToiletPaperHolder_Empty]" : "IngameAtlas[ToiletPaperHolder]"));
}

Routine FacilityToilet::AnimateOnUseRoutine(Ref<GuestUnit> guest) {
    co_await SwingDoorRoutine(true);
    guest->EnterFurniture(*unitOnToiletHolder);
    co_await WaitForSeconds(PauseAtDoor);
    co_await guest->JumpToTargetRoutine(unitOnToiletHolder->Position(), {.flipOnArrived = false});
    guest->GetAnimalModel().SetIsSitting(true);
    co_await SwingDoorRoutine(false);

    PlaySound("Flush");
    co_await WaitForSeconds(ToiletSeconds);

    // Sets the flag without waiting for the swing, unlike SwingDoorRoutine, so the guest gets up
    // and jumps while the door is still opening.
    animator->SetBool(IsDoorOpen, true);
    guest->GetAnimalModel().SetIsSitting(false);
    co_await guest->JumpToTargetRoutine(unitPlaceHolder->Position(), {.jumpPower = 0.03F, .ease = Ease::OutBack});
    // The guest is let go before the door closes, but the routine lasts until the door is shut.
    guest->LeaveFurniture();
    co_await SwingDoorRoutine(false);
}

Routine FacilityToilet::SwingDoorRoutine(bool isOpen) {
    animator->SetBool(IsDoorOpen, isOpen);
    co_await animator->WaitForEnd();
}

Routine FacilityVendingMachine::AnimateOnUseRoutine(Ref<GuestUnit> guest) {
    // With nothing to pick from, the visit ends without an item or a sound.
    if (singleItemPrefabs.empty()) co_return;

    // Kept in a local, so that the item and the sound after it come from the same pick.
    const Asset<Template> itemPrefab = Random().Pick(singleItemPrefabs);
    co_await ItemHandling::Give(itemPrefab, *itemSourcePoint, *guest->GetCarrySlot());
    PlaySound(SoundOf(itemPrefab));
}

void FacilityShavedIceMachine::SetOutOfStock(bool isOutOfStock) {
    StockFacility::SetOutOfStock(isOutOfStock);
    iceTankSprite->SetSprite(ResourceService::LoadAsset<Sprite>(
        isOutOfStock ? "IngameAtlas[IceShaveMachine_IceTank_Empty]" : "IngameAtlas[IceShaveMachine_IceTank]"));
}

Routine FacilityPhotoBooth::AnimateOnUseRoutine(Ref<GuestUnit> guest) {
    guest->EnterFurniture(*unitInBoothPoint);
    // Not awaited, so the guest shrinks to 0.9 during the jump into the booth.
    Tweens::Scale(guest->GetTransform(), ScaleInBooth, BoothScaleDuration).SetEase(Ease::InOutElastic);
    co_await guest->JumpToTargetRoutine(unitInBoothPoint->Position());

    PlaySound("CameraShutter");
    co_await WaitForSeconds(PhotoSeconds);

    PlaySound(SoundOf(itemPrefab));
    co_await ItemHandling::Give(itemPrefab, *itemSourcePoint, *guest->GetCarrySlot());

    // The hop ends outside, because the inside of the booth cannot be walked on.
    Tweens::Scale(guest->GetTransform(), 1.0F, BoothScaleDuration).SetEase(Ease::InOutElastic);
    co_await guest->JumpToTargetRoutine(unitPlaceHolder->Position());
    guest->LeaveFurniture();
}

} // namespace velmora
