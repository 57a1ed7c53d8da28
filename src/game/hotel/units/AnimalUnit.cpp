/*
 * Gives every cat its steering, its happy reaction and its tips. `BurstTips` divides an amount
 * among bills, and `ThrowBill` sends each one from the cat to a walkable landing point. Several
 * tweens run at once on a thrown bill: the bill itself grows and moves along the ground, while its
 * mesh spins and hops within it. The bill is laid down when the ground movement completes.
 */
#include "game/hotel/units/AnimalUnit.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/path/PathGrid.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/MaterialEffect.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleManager.h"
#include "game/hotel/money/Bill.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/MovementController.h"
#include "game/hotel/units/PlayerUnit.h"

namespace velmora {

namespace {

constexpr float TipReleaseDelay = 0.175F;
constexpr Vec3 TipSource{0, 0.38F, 0};
constexpr Vec2 TipScatter{1.1F * 0.35F, 1.1F};
constexpr float TipGrowDuration = 0.3F;
constexpr float TipHopHeight = 0.8F;
constexpr Vec3 HappinessOffset{0, 0.75F, 0};

/// A tip that fell behind a wall or into furniture could never be collected.
Vec2 OnWalkableGround(Vec2 point) {
    const Ref<PathGrid> grid = PathGrid::Active();
    return !grid || grid->IsWalkable(point) ? point : grid->NearestWalkablePoint(point);
}

} // namespace

Ref<CarrySlot> AnimalUnit::GetCarrySlot() const {
    return GetComponent<CarrySlot>();
}

void AnimalUnit::LookAt(Vec2 direction) {
    movementController->SetDirection(direction);
    _isRunning = direction != Vec2(0);
    animalModel->SetIsRunning(_isRunning);
    // A zero direction says nothing about left or right, so the facing stays as it was.
    if (_isRunning) animalModel->SetFlip(direction.x > 0);
}

void AnimalUnit::BurstTips(std::int64_t amount, std::optional<int> maxBillCount, std::optional<Vec3> position) {
    // One bill per full 20, but at least one: an amount of 50 makes 2 bills and 15 makes 1. The
    // limit can lower the count, and the shares are then taken over fewer bills.
    const std::int64_t wanted = std::max<std::int64_t>(amount / MaxTipAmountPerBill, 1);
    const int count = static_cast<int>(std::min<std::int64_t>(wanted, maxBillCount.value_or(INT_MAX)));
    for (int i = 0; i < count; ++i) ThrowBill(Bill::ShareOf(amount, count, i), position);
}

Routine AnimalUnit::BurstTipsRoutine(std::int64_t amount, std::optional<Vec3> position) {
    animalModel->SetTriggerBurstTip();
    // Lets the throwing animation get under way before the bill appears.
    co_await WaitForSeconds(TipReleaseDelay);
    // The limit of 1 puts the whole amount into a single bill.
    BurstTips(amount, 1, position);
    co_await animalModel->GetAnimator()->WaitForCompletion(AnimalModel::BurstTipState);
}

void AnimalUnit::ShowHappiness() {
    ParticleManager::Instance()->ShowParticle("HappinessEmotion", GetTransform().Position() + HappinessOffset);
    animalModel->SetTriggerSmile();
}

void AnimalUnit::ThrowBill(std::int64_t amount, std::optional<Vec3> position) {
    const Vec3 source = GetTransform().Position() + TipSource;
    Bill& bill = Bill::CreateLoose(source, amount);
    bill.SetModelType(Bill::ModelType::Mesh3D);

    // A given position replaces the scatter, but is also moved onto walkable ground. The scatter
    // reaches up to 0.385 sideways and 1.1 along y.
    const Vec2 landing =
        OnWalkableGround(position ? Vec2(*position) : Vec2(source) + Vec2(Random().InsideUnitSphere()) * TipScatter);
    bill.KeepUntilCaught(landing);
    Tweens::Scale(bill.GetTransform(), 1, TipGrowDuration).From(0.0F);
    Tweens::Move(bill.GetTransform(), Vec3(landing, 0), billBurstMovDuration)
        .SetEase(billBurstMoveEase)
        .OnComplete([&bill] { bill.LayDown(); });
    SpinThrownBill(bill);
}

void AnimalUnit::SpinThrownBill(Bill& bill) const {
    // Ranges are in turns, so 0.2 to 0.35 becomes a start angle between 72 and 126 degrees.
    const auto turns = [](Vec2 range) { return Random().Range(range.x, range.y) * 360; };
    Transform& mesh = bill.GetMeshRenderer().GetTransform();
    mesh.SetLocalEulerAngles(
        {turns(billBurstRotStartXRange), turns(billBurstRotStartYRange), turns(billBurstRotStartZRange)});
    Tweens::LocalRotate(mesh, billBurstRotEnd, billBurstRotDuration, RotateMode::Beyond360).SetEase(billBurstRotEase);
    // The hop ends at the mesh's local origin. With the default durations it lands with the bill
    // after 0.5 seconds, while the spin goes on until 0.7.
    Tweens::LocalJump(mesh, Vec3(0), TipHopHeight, 1, billBurstJumpDuration).SetEase(billBurstJumpEase);
}

} // namespace velmora
