/*
 * Plays the scenes in which a guest uses a bath, a grill or a sunbed. UseFacilityRoutine runs the
 * derived class's scene to its end, then marks the facility dirty and sends the guest on. Each
 * scene takes the carried item with TakeItem and destroys it, tosses it away or keeps it as a
 * swimming tube. Tweens that are not awaited run beside the guest's moves, so the waits and
 * durations have to fit together.
 */
#include "game/hotel/facilities/CleanableFacility.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/ParticleManager.h"
#include "game/foundation/ResourceService.h"
#include "game/hotel/rooms/CleanableObject.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/StockItem.h"

namespace velmora {
namespace {

constexpr float FadeDuration = 0.2F;

/// With the hops in and out.
constexpr float BathSeconds = 5;
constexpr float BathHopDuration = 0.3F;
constexpr float BathHopHeight = 0.2F;

constexpr float GrillSeconds = 6;

constexpr float LieChance = 0.5F;
constexpr float LieSeconds = 6;
constexpr float SwimSeconds = 5;
constexpr float ClimbOutDuration = 0.65F;
constexpr float ClimbOutHeight = 0.03F;
constexpr float TubeBobSeconds = 4.9F;
constexpr Shake TubeBob{.strength = {0.015F, 0.005F, 0}, .vibrato = 3};
/// It is blown up until a cat fits in it.
constexpr float TubeScale = 2;
/// Behind every part of the swimmer.
constexpr int TubeOrder = -5;

} // namespace

VELMORA_COMPONENT(CleanableFacilityBathPoint);
VELMORA_COMPONENT(CleanableFacilityBarbequeGrill);
VELMORA_COMPONENT(CleanableFacilitySunbed);

bool CleanableFacility::IsDirty() const {
    return cleanableObject->IsDirty();
}

Routine CleanableFacility::UseFacilityRoutine(Ref<GuestUnit> guest) {
    co_await AnimateOnUseRoutine(guest);
    guest->ShowHappiness();
    cleanableObject->SetDirty(true);
    guest->ChooseNextFacility();
}

Ref<StockItem> CleanableFacility::TakeItem(const GuestUnit& guest) const {
    const Ref<CarrySlot> slot = guest.GetCarrySlot();
    const Ref<StockItem> item = slot ? slot->PopItemOrNull() : nullptr;
    // Hung on the facility, so the item no longer moves with the guest that brought it.
    if (item) item->Object().SetParent(&Object());
    return item;
}

void CleanableFacility::TossAway(const Ref<StockItem>& item, Vec3 to) {
    if (!item) return;

    // The item has to last through 0.2 s of flight and 0.2 s of fading, so it is destroyed on
    // completion. Callers do not wait for this.
    Tweens::NewSequence(*item)
        .Append(Tweens::Jump(item->GetTransform(), to, TossHeight, 1, TossDuration))
        .Append(Tweens::Fade(item->ItemSprite(), 0, FadeDuration))
        .OnComplete([item] { ResourceService::Destroy(item); });
}

Routine CleanableFacilityBathPoint::AnimateOnUseRoutine(Ref<GuestUnit> guest) {
    const JumpOptions hop{.duration = BathHopDuration, .jumpPower = BathHopHeight};
    const Ref<AnimalModel> cat = guest->GetAnimalModel();
    ResourceService::Destroy(TakeItem(*guest));

    guest->EnterFurniture(*unitInBathHolder);
    co_await guest->JumpToTargetRoutine(unitInBathHolder->Position(), hop);
    // Shown once the cat has landed and hidden before it hops out, since it is drawn over the
    // bather.
    front->SetActive(true);
    cat->SetIsSitting(true);
    cat->SetExpression(AnimalExpressionType::Happy);
    PlaySound("Bathing");
    // The hops in and out take 0.3 s each, so 4.4 s of sitting make up the 5 s.
    co_await WaitForSeconds(BathSeconds - 2 * BathHopDuration);

    front->SetActive(false);
    cat->SetIsSitting(false);
    cat->SetExpression(AnimalExpressionType::Default);
    PlaySound("BathingDoneAndOut");
    co_await guest->JumpToTargetRoutine(unitPlaceHolder->Position(), hop);
    guest->LeaveFurniture();
}

Routine CleanableFacilityBarbequeGrill::AnimateOnUseRoutine(Ref<GuestUnit> guest) {
    TossAway(TakeItem(*guest), meatSpriteRenderer->GetTransform().Position());
    // TossAway returns at once. This wait lets the item land where the meat then appears, and the
    // item fades while the grilling begins. A guest without an item waits just as long.
    co_await WaitForSeconds(TossDuration);

    // A model that is not mirrored has a positive x scale, and the cat is flipped for it.
    guest->GetAnimalModel().SetFlip(model->LossyScale().x > 0);
    guest->GetAnimalModel().SetIsWorking(true);
    SetGrilling(true);
    PlaySound("Barbeque");
    co_await WaitForSeconds(GrillSeconds);

    SetGrilling(false);
    guest->GetAnimalModel().SetIsWorking(false);
}

void CleanableFacilityBarbequeGrill::SetGrilling(bool isGrilling) const {
    steamParticleRoot->SetActive(isGrilling);
    meatSpriteRenderer->Object().SetActive(isGrilling);
}

Routine CleanableFacilitySunbed::AnimateOnUseRoutine(Ref<GuestUnit> guest) {
    // Values below 0.5 lie and the rest swim. This is no coroutine itself: it hands back the
    // routine of the chosen scene for the caller to await.
    return Random().Value() < LieChance ? LieRoutine(std::move(guest)) : SwimRoutine(std::move(guest));
}

Routine CleanableFacilitySunbed::LieRoutine(Ref<GuestUnit> guest) {
    TossAway(TakeItem(*guest), unitPlaceHolder->Position());
    guest->EnterFurniture(*unitOnChairHolder);
    co_await guest->JumpToTargetRoutine(unitOnChairHolder->Position(), {.flipOnArrived = FacesRight()});

    PlaySound("Puff_1");
    ParticleManager::Instance()->ShowParticle("JumpPoof", unitOnChairHolder->Position());
    guest->GetAnimalModel().SetIsLyingDown(true);
    co_await WaitForSeconds(LieSeconds);

    guest->GetAnimalModel().SetIsLyingDown(false);
    co_await guest->JumpToTargetRoutine(
        unitPlaceHolder->Position(),
        {.duration = ClimbOutDuration, .jumpPower = ClimbOutHeight, .ease = Ease::OutBack});
    guest->LeaveFurniture();
}

Routine CleanableFacilitySunbed::SwimRoutine(Ref<GuestUnit> guest) {
    const Ref<AnimalModel> cat = guest->GetAnimalModel();
    co_await guest->MoveToTargetRoutine(unitReadyDivingHolder);

    const Ref<StockItem> tube = TakeItem(*guest);
    if (tube) {
        // Under the cat's model the tube follows the dive. Its tweens are not awaited: as the jump
        // begins, it hops to tubeOffset and grows from scale 1 to 2 within 0.2 s.
        tube->Object().SetParent(&cat->Object());
        tube->GetTransform().SetLocalScale(1);
        Tweens::LocalJump(tube->GetTransform(), tubeOffset, TossHeight, 1, TossDuration);
        Tweens::Scale(tube->GetTransform(), TubeScale, TossDuration);
    }
    co_await guest->JumpToTargetRoutine(divingSpot->Position(), {.flipOnArrived = FacesRight()});

    if (tube) {
        tube->ItemSprite().SetSortingLayer(SortingLayer::Default);
        tube->ItemSprite().SetSortingOrder(TubeOrder);
        // The bobbing lasts 4.9 s, just short of the 5 s swim, so it has ended before the tube is
        // destroyed.
        Tweens::ShakePosition(tube->GetTransform(), TubeBobSeconds, TubeBob);
    }
    PlaySound("Bathing");
    ParticleManager::Instance()->ShowParticle("WaterSplashTinyTrsp", divingSpot->Position());
    cat->SetIsSitting(true);
    cat->SetIsSwingArm(true);
    co_await WaitForSeconds(SwimSeconds);

    cat->SetIsSitting(false);
    cat->SetIsSwingArm(false);
    ResourceService::Destroy(tube);
    // Unlike LieRoutine, this scene does not enter furniture, so there is none to leave after the
    // hop back.
    co_await guest->JumpToTargetRoutine(unitReadyDivingHolder->Position(),
                                        {.duration = ClimbOutDuration, .jumpPower = ClimbOutHeight});
}

} // namespace velmora
