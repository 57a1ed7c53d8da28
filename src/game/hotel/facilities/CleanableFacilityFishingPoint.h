#pragma once

#include "engine/scene/Asset.h"
#include "game/hotel/facilities/CleanableFacility.h"

namespace velmora {

class Template;

/// A rod whose line can be let down to any depth.
class FishingRod final : public Component {
public:
    /// The line is drawn 1 / `Multiplier` long.
    static constexpr float Multiplier = 3.45F;

    /// Stretches the line to that length, and leaves the float at its own size.
    void SetLineTo(Vec3 point);
    Transform& FishingFloat() const { return *fishingFloat; }

private:
    Ref<Transform> fishingLine;
    Ref<Transform> fishingFloat;

    BOOST_DESCRIBE_CLASS(FishingRod, (Component), (), (), (fishingLine, fishingFloat))
};

/// A stool by a hole in the ice, where every guest catches a fish.
class CleanableFacilityFishingPoint final : public CleanableFacility {
    void OnWake() override { bucket->SetActive(false); }
    Routine AnimateOnUseRoutine(Ref<GuestUnit> guest) override;

    void PutBucketDown(const GuestUnit& guest);
    FishingRod& CastLine(const GuestUnit& guest) const;
    Routine CatchRoutine(Ref<FishingRod> rod);
    bool FacesRight() const { return unitOnChairHolder->Position().x < hole->Position().x; }

    Asset<Template> fishingRodPrefab;
    Asset<Template> fishPrefab;
    Ref<Transform> unitOnChairHolder;
    Ref<Transform> hole;
    Ref<SceneObject> bucket;
    /// From the feet of a cat that faces left.
    Vec3 fishingRodOffset{-0.2F, 0.1F, 0};
    Vec3 bucketHoleOffset{0, 0.1F, 0};

    BOOST_DESCRIBE_CLASS(CleanableFacilityFishingPoint, (CleanableFacility), (), (),
                         (fishingRodPrefab, fishPrefab, unitOnChairHolder, hole, bucket, fishingRodOffset,
                          bucketHoleOffset))
};

} // namespace velmora
