#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "game/foundation/Enums.h"

namespace velmora {

class MaterialEffect;
class PlayerUnit;
class SpriteRenderer;
class Tilemap;
class UserStageData;

struct BillData {
    velmora::CurrencyType CurrencyType = CurrencyType::Cash;
    std::int64_t Amount = 0;
};

/// A banknote. All that the hotel earns lies about as bills, and becomes the player's cash only when a bill is caught.
class Bill final : public Component, public TriggerListener {
public:
    /// A bill lies flat, and tumbles while it flies.
    enum class ModelType { Sprite2D, Mesh3D };

    /// Flat bills of the current stage's design, from the pool and under the stage.
    static Bill& CreateLoose(Vec3 position, std::int64_t amount);
    static Bill& CreateForStack(Vec3 position, std::int64_t amount);

    /// One of `count` amounts that add up to the total; the last takes the remainder.
    static std::int64_t ShareOf(std::int64_t total, int count, int index);

    /// The worth of all bills made in this run. What has not been caught since is in the bills that are about.
    static std::int64_t TotalIssued();

    /// Lays the loose bills that the stage's record holds where they lay, or on the nearest tile of the hotel's floor
    /// where an edited save has one lie off it. Before anything has been caught.
    static void LayDownSaved(UserStageData& stage, const Tilemap* floor);

    void Init(BillData billData);
    /// Saves a loose bill as lying there, from now until it is caught, so that a game left meanwhile loses nothing.
    void KeepUntilCaught(Vec2 position);
    /// Flat, and ready for the player to walk over and catch.
    void LayDown();
    /// The amount is 0 once the bill has been caught or merged into another.
    const BillData& GetBillData() const { return _billData; }
    void MergeInto(Bill& other) {
        other._billData.Amount = AddUpToTheEnd(other._billData.Amount, std::exchange(_billData.Amount, 0));
    }

    /// Also resets the flat picture's draw order.
    void SetModelType(ModelType type);
    void SetEnableCollider(bool isEnabled);
    /// True while the player's touch would collect it.
    bool IsCollectable() const { return OnCollisionEnterPlayer && collider2D->IsActiveAndEnabled(); }

    SpriteRenderer& GetSpriteRenderer() const { return *spriteRenderer; }
    SpriteRenderer& GetMeshRenderer() const { return *meshRenderer; }
    MaterialEffect& GetMaterialEffect() const { return *materialEffect; }

    /// The bill drops whatever it is doing, flies to the target, is credited, and goes back to the pool. `onCaught` is
    /// called as it is credited.
    void FlyTo(Transform& target, std::function<void()> onCaught = {});

    /// Called at most once for each time that it is set.
    std::function<void(Bill&, PlayerUnit&)> OnCollisionEnterPlayer;

private:
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    Routine FlyBillRoutine(Ref<Transform> target, std::function<void()> onCaught);
    Routine HopRoutine();
    Routine ChaseRoutine(Vec3 destination);
    void Credit(Vec2 position);

    Color particleColor;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> meshRenderer;
    /// May be left out.
    Ref<SpriteRenderer> shadow;
    Ref<Collider> collider2D;
    Ref<MaterialEffect> materialEffect;

    BillData _billData;
    /// Its entry among the stage's loose bills; 0 for one that is not saved there.
    int _looseBillId = 0;

    BOOST_DESCRIBE_CLASS(Bill, (Component), (), (),
                         (particleColor, spriteRenderer, meshRenderer, shadow, collider2D, materialEffect))
};

} // namespace velmora
