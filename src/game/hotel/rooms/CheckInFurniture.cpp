/*
 * Plays what a guest does with its bed or its meal after checking in. AnimateOnCheckIn takes hold
 * of the guest, waits out the stay and lets go; CancelAnimation lets go early. `_guestUnit` is set
 * only while a guest is held, so cancelling is harmless when nobody is there. The bed with a frame
 * adds only the draw order of its blanket.
 */
#include "game/hotel/rooms/CheckInFurniture.h"

#include "draw_order/IsometricObject.h"
#include "engine/animation/Animator.h"
#include "engine/path/PathFollower.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/AudioManager.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleManager.h"
#include "game/foundation/Consts.h"
#include "game/foundation/SOTweenPreset.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/units/GuestUnit.h"

namespace velmora {

VELMORA_COMPONENT(CleanableObjectBed);
VELMORA_COMPONENT(CleanableObjectBedWithFrame);
VELMORA_COMPONENT(CleanableObjectPlate);

namespace {

constexpr float HopIntoBedDuration = 0.25F;
constexpr float HopIntoBedHeight = 0.2F;
constexpr float PurrVolume = 0.6F;
constexpr float EatingTime = 5;

} // namespace

Routine CleanableObjectBed::AnimateOnCheckIn(Ref<GuestUnit> guestUnit) {
    _guestUnit = guestUnit;
    // Has to be matched by LeaveFurniture, which GetUp calls on both ways out.
    guestUnit->EnterFurniture(*sleepUnitPlaceHolder);
    // A negative x scale means a mirrored bed, and the guest then lands flipped as well.
    const JumpOptions hop{.duration = HopIntoBedDuration,
                          .flipOnArrived = sleepUnitPlaceHolder->LossyScale().x < 0,
                          .jumpPower = HopIntoBedHeight};
    co_await guestUnit->JumpToTargetRoutine(sleepUnitPlaceHolder->Position(), hop);

    // The hop counts as part of the stay: with a sleeping time of 10, the guest lies for 9.75
    // seconds.
    const float sleepingTime = Consts::SleepingTime - HopIntoBedDuration;
    SetAnimatorBool("IsSleeping", true);
    guestUnit->GetAnimalModel().SetIsLyingDown(true);
    _sleepingParticle = ParticleManager::Instance()->ShowParticle("SleepingZzZ", sleepUnitPlaceHolder->Position(),
                                                                  Consts::SleepingTime);
    AudioManager::PlaySfx("Purr", &GetTransform(), AudioType::SfxDefault, PurrVolume);
    co_await WaitForSeconds(sleepingTime);
    GetUp();
}

void CleanableObjectBed::CancelAnimation() {
    if (!_guestUnit) return;
    // The guest may be in mid-hop or on the mattress, where it can't walk, so it is first put back
    // beside the bed.
    _guestUnit->GetPathFollower().Teleport(UnitPlaceHolder().Position());
    GetUp();
}

void CleanableObjectBed::GetUp() {
    SetAnimatorBool("IsSleeping", false);
    // There is no particle yet when the stay is cancelled during the hop.
    if (_sleepingParticle) ParticleManager::Instance()->DespawnParticle(std::exchange(_sleepingParticle, {}));
    _guestUnit->GetAnimalModel().SetIsLyingDown(false);
    std::exchange(_guestUnit, {})->LeaveFurniture();
}

void CleanableObjectBed::SetBlanketSpriteOrder(int order) {
    blanketSprite->SetSortingOrder(order);
}

void CleanableObjectBedWithFrame::OnEnable() {
    CleanableObjectBed::OnEnable();
    // A frame drawn at 12 puts its blanket at 13.
    bedFrame->OnChangeOrder.Connect(*this, [this](int order) { SetBlanketSpriteOrder(order + 1); });
}

void CleanableObjectBedWithFrame::OnDisable() {
    CleanableObjectBed::OnDisable();
    bedFrame->OnChangeOrder.Disconnect(*this);
}

Routine CleanableObjectPlate::AnimateOnCheckIn(Ref<GuestUnit> guestUnit) {
    _guestUnit = guestUnit;
    // Flipped when the plate lies to the right: plate at x 3, guest at x 1.
    guestUnit->GetAnimalModel().SetFlip(GetTransform().Position().x > guestUnit->GetTransform().Position().x);
    guestUnit->GetAnimalModel().SetIsWiggling(true);
    SetAnimatorBool("IsUsing", true);
    co_await WaitForSeconds(EatingTime);
    // A finished meal ends the same way as a cancelled one.
    CancelAnimation();
}

void CleanableObjectPlate::CancelAnimation() {
    if (_guestUnit) std::exchange(_guestUnit, {})->GetAnimalModel().SetIsWiggling(false);
    SetAnimatorBool("IsUsing", false);
}

} // namespace velmora
