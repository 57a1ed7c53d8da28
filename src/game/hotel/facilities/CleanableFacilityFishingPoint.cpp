/*
 * Plays a fishing scene at a hole in the ice. The guest puts its item down as a bucket, sits, and
 * gets a rod whose line reaches the hole; after the wait, CatchRoutine makes a fish leap from the
 * float to the bucket. Rod and fish are created for each visit and destroyed within it, while the
 * bucket belongs to the facility and is merely shown and hidden.
 */
#include "game/hotel/facilities/CleanableFacilityFishingPoint.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/ParticleManager.h"
#include "game/foundation/ResourceService.h"
#include "game/hotel/rooms/CleanableObject.h"
#include "game/hotel/units/GuestUnit.h"
#include "game/hotel/units/StockItem.h"

namespace velmora {
namespace {

constexpr float FishingSeconds = 5;
constexpr float RodTilt = -7.5F;
// Shorter than the 5 s of fishing, so the nibble no longer shakes the rod when the bite starts.
constexpr float NibbleSeconds = 4.5F;
constexpr Shake Nibble{.strength = {0, 0, 1}, .vibrato = 1, .randomness = 5};

constexpr float BiteDuration = 0.5F;
constexpr Shake Bite{.strength = {0, 0, -10}, .vibrato = 3, .randomness = 25};
constexpr float LeapStart = 0.3F;
constexpr float LeapDuration = 0.7F;
constexpr float LeapHeight = 0.35F;
constexpr float FlopDuration = 0.3F;
constexpr Shake Flop{.strength = {0, -0.1F, 0}, .vibrato = 2, .randomness = 5};

} // namespace

VELMORA_COMPONENT(FishingRod);
VELMORA_COMPONENT(CleanableFacilityFishingPoint);

void FishingRod::SetLineTo(Vec3 point) {
    // A point 0.4 away needs 3.45 * 0.4 = 1.38. The float gets 1 / 1.38, about 0.72, which cancels
    // the stretch of the line. At length 0 it keeps 1, which avoids a division by zero.
    const float stretch = Multiplier * glm::distance(fishingLine->Position2D(), Vec2(point));
    fishingLine->SetLocalScale({1, stretch, 1});
    fishingFloat->SetLocalScale({1, stretch > 0 ? 1 / stretch : 1, 1});
}

Routine CleanableFacilityFishingPoint::AnimateOnUseRoutine(Ref<GuestUnit> guest) {
    const Ref<AnimalModel> cat = guest->GetAnimalModel();
    PutBucketDown(*guest);

    cat->SetFlip(FacesRight());
    guest->EnterFurniture(*unitOnChairHolder);
    co_await guest->JumpToTargetRoutine(unitOnChairHolder->Position());
    cat->SetIsSitting(true);
    cat->SetIsCarrying(true);

    const Ref<FishingRod> rod = CastLine(*guest);
    PlaySound("Fishing");
    co_await WaitForSeconds(FishingSeconds);
    co_await CatchRoutine(rod);

    cat->SetIsSitting(false);
    cat->SetIsCarrying(false);
    ResourceService::Destroy(rod);
    co_await guest->JumpToTargetRoutine(unitPlaceHolder->Position(), {.jumpPower = 0.03F, .ease = Ease::OutBack});
    guest->LeaveFurniture();
    bucket->SetActive(false);
}

void CleanableFacilityFishingPoint::PutBucketDown(const GuestUnit& guest) {
    const Ref<StockItem> item = TakeItem(guest);
    if (!item) return;

    // The item vanishes and the bucket appears at the same spot in one step. Without an item the
    // bucket stays hidden, yet the fish still lands there.
    Tweens::Jump(item->GetTransform(), bucket->GetTransform().Position(), TossHeight, 1, TossDuration)
        .OnComplete([item, bucket = bucket] {
            ResourceService::Destroy(item);
            bucket->SetActive(true);
        });
}

FishingRod& CleanableFacilityFishingPoint::CastLine(const GuestUnit& guest) const {
    FishingRod& rod = *ResourceService::Instantiate<FishingRod>(fishingRodPrefab, guest.GetAnimalModel());
    rod.GetTransform().SetLocalPosition(fishingRodOffset);
    rod.GetTransform().SetLocalEulerAngles({0, 0, RodTilt});
    // The line is measured from where it hangs, so the rod has to be placed and tilted first.
    rod.SetLineTo(hole->Position());
    Tweens::ShakeRotation(rod.GetTransform(), NibbleSeconds, Nibble);
    return rod;
}

Routine CleanableFacilityFishingPoint::CatchRoutine(Ref<FishingRod> rod) {
    PlaySound("BathingDoneAndOut");
    const Vec3 landing = bucket->GetTransform().Position() + bucketHoleOffset;
    const Vec3 halfTurn{0, 0, FacesRight() ? -180 : 180};
    const Ref<SpriteRenderer> fish = ResourceService::Instantiate<SpriteRenderer>(fishPrefab, this);
    Transform& body = fish->GetTransform();
    body.SetPosition(rod->FishingFloat().Position() + bucketHoleOffset);
    // The flop below fades a fish to 0, and one that comes from the pool may still have that
    // alpha.
    fish->SetAlpha(1);

    // The leap starts at 0.3 s, within the 0.5 s bite, and lasts until 1 s. The splash and the 0.3
    // s flop follow the landing, which makes about 1.3 s in all.
    co_await Tweens::NewSequence(*this)
        .Append(Tweens::ShakeRotation(rod->GetTransform(), BiteDuration, Bite))
        .Insert(LeapStart, Tweens::Jump(body, landing, LeapHeight, 1, LeapDuration).SetEase(Ease::InCirc))
        .Insert(LeapStart,
                Tweens::LocalRotate(body, halfTurn, LeapDuration, RotateMode::Beyond360).SetEase(Ease::InCirc))
        .AppendCallback([landing] { ParticleManager::Instance()->ShowParticle("WaterSplashTinyTrsp", landing); })
        .Append(Tweens::ShakePosition(body, FlopDuration, Flop))
        .Join(Tweens::Fade(*fish, 0, FlopDuration));
    ResourceService::Destroy(fish);
}

} // namespace velmora
