/*
 * Makes bills, lays them out to be caught, and pays their worth into the purse. Creation ends in
 * Init, which resets the bill and counts its amount as issued. LayDown arms the collider and the
 * touch handler; a touch leads to FlyTo, whose routine hops, chases the target, credits the amount
 * and destroys the bill. A loose bill is also tied by _looseBillId to an entry in the stage's
 * record, which stays there until Credit removes it.
 */
#include "game/hotel/money/Bill.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AudioManager.h"
#include "game/effects/Haptic.h"
#include "game/effects/MaterialEffect.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleManager.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/save/UserData.h"
#include "game/stage/Stage.h"

namespace velmora {

VELMORA_COMPONENT(Bill);

namespace {

constexpr std::array FlySfxs{"Dollar_0", "Dollar_2", "Dollar_3"};
constexpr char SnatchSfxName[] = "Dollar_1";

/// Tips saved as lying closer together than this come back as one bill.
constexpr float GatheringDistance = 0.5F;
/// The flash of a bill that comes to lie on the floor.
constexpr float LayDownFlashDuration = 0.8F;
constexpr float TumbleDuration = 1.5F;
constexpr Vec2 TumbleDegrees{160, 320};
constexpr Vec2 HopRise{0, 1.15F};
constexpr Vec2 HopScatter{0.375F, 0.25F};
constexpr float HopDuration = 0.6F;
/// Toward the camera, as a thing in the air.
constexpr float FlightDepth = -0.55F;
constexpr Vec2 CatchOffset{0, 0.3F};
constexpr float ChaseDuration = 0.5F;
constexpr float CatchDistance = 0.2F;
constexpr float VanishHeight = 0.2F;
constexpr float VanishDuration = 0.1F;
/// From the catch until the bill goes back to the pool.
constexpr float LingerDuration = 0.11F;

// A running sum that Init adds to. Catching or merging bills does not lower it.
struct Mint {
    std::int64_t issued = 0;
};

/// Only a save that this game did not write holds a bill off the floor, where the player could never reach it.
Vec2 OnTheFloor(Vec2 place, const Tilemap* floor) {
    if (!floor || floor->HasTile(floor->WorldToCell(place))) return place;
    const std::vector<Vec2Int> cells = floor->Cells();
    // std::ranges::min needs at least one element, so a floor without cells leaves the place as it
    // is.
    if (cells.empty()) return place;
    const auto distance = [&](Vec2Int cell) { return glm::distance(floor->CellCenterToWorld(cell), place); };
    return floor->CellCenterToWorld(std::ranges::min(cells, {}, distance));
}

Bill& Create(std::string_view addressPrefix, Vec3 position, std::int64_t amount) {
    const Ref<Stage> stage = Stage::Instance();
    Bill& bill =
        *ResourceService::Instantiate<Bill>(std::string(addressPrefix) + stage->StageId(), position, Vec3(0), stage);
    // Only the amount is given, so the currency stays at its default, Cash.
    bill.Init({.Amount = amount});
    return bill;
}

} // namespace

Bill& Bill::CreateLoose(Vec3 position, std::int64_t amount) {
    return Create("Prefabs/Common/Item/Bill_", position, amount);
}

Bill& Bill::CreateForStack(Vec3 position, std::int64_t amount) {
    return Create("Prefabs/Common/Item/BillForStack_", position, amount);
}

std::int64_t Bill::ShareOf(std::int64_t total, int count, int index) {
    // A total of 10 over 3 bills gives 3, 3 and 3 + 1 = 4. The count must not be 0.
    return total / count + (index == count - 1 ? total % count : 0);
}

std::int64_t Bill::TotalIssued() {
    return PerRun<Mint>().issued;
}

void Bill::LayDownSaved(UserStageData& stage, const Tilemap* floor) {
    stage.GatherLooseBills(GatheringDistance);
    // Bills that had to be shifted are collected here and saved again after the loop, so that the
    // record's list is not changed while it is being walked.
    std::vector<std::pair<int, Ref<Bill>>> moved;
    for (const LooseBill& saved : stage.LooseBills()) {
        const Vec2 place = OnTheFloor({saved.X, saved.Y}, floor);
        Bill& bill = CreateLoose(Vec3(place, 0), saved.Amount);
        // Takes over the entry that exists already, where KeepUntilCaught would add a second one.
        // It has to follow CreateLoose, because Init sets the id to 0.
        bill._looseBillId = saved.Id;
        bill.LayDown();
        if (place != Vec2(saved.X, saved.Y)) moved.emplace_back(saved.Id, bill);
    }
    for (const auto& [id, bill] : moved) {
        Log::Warning("The bill {} lay off the floor, and lies on it again", id);
        stage.RemoveLooseBill(id);
        // Adds a new entry at the corrected place and takes its id, in place of the entry just
        // removed.
        bill->KeepUntilCaught(bill->GetTransform().Position2D());
    }
}

void Bill::Init(BillData billData) {
    _billData = billData;
    _looseBillId = 0;
    // Bills brought back from the save are made the same way, so they count as issued in this run
    // too.
    PerRun<Mint>().issued = AddUpToTheEnd(PerRun<Mint>().issued, billData.Amount);
    spriteRenderer->SetColor(Color::White());
    spriteRenderer->SetHitBlend(0);
    meshRenderer->GetTransform().SetLocalPosition(Vec3(0));
    meshRenderer->GetTransform().SetLocalEulerAngles(Vec3(0));
    SetModelType(ModelType::Sprite2D);
    // The bill cannot be touched until LayDown or another caller turns the collider on.
    SetEnableCollider(false);
}

void Bill::KeepUntilCaught(Vec2 position) {
    // The entry holds the amount as it is now, so Init and any merging into this bill have to come
    // first.
    _looseBillId = Stage::Instance()->Record().AddLooseBill(position.x, position.y, _billData.Amount);
}

void Bill::LayDown() {
    SetModelType(ModelType::Sprite2D);
    SetEnableCollider(true);
    OnCollisionEnterPlayer = [](Bill& touched, PlayerUnit& player) { touched.FlyTo(player.GetTransform()); };
    materialEffect->ReadySpawnEffect();
    materialEffect->PlaySpawnEffect(&GetTransform(), LayDownFlashDuration);
}

void Bill::SetModelType(ModelType type) {
    const bool isFlat = type == ModelType::Sprite2D;
    spriteRenderer->Object().SetActive(isFlat);
    spriteRenderer->SetSortingLayer(SortingLayer::Default);
    spriteRenderer->SetSortingOrder(0);
    if (shadow) shadow->Object().SetActive(isFlat);
    meshRenderer->Object().SetActive(!isFlat);
}

void Bill::SetEnableCollider(bool isEnabled) {
    collider2D->SetEnabled(isEnabled);
}

void Bill::OnDisable() {
    // A bill that is switched off drops its handler, so it does not react to a touch with an old
    // one when it is used again.
    OnCollisionEnterPlayer = nullptr;
}

void Bill::OnTriggerEnter(Collider& other) {
    const Ref<PlayerUnit> player = other.Carried<PlayerUnit>();
    // The handler is moved out of the member before it runs, because FlyTo clears that member and
    // would otherwise destroy the function in the middle of its own call.
    if (player && OnCollisionEnterPlayer) std::exchange(OnCollisionEnterPlayer, {})(*this, *player);
}

void Bill::FlyTo(Transform& target, std::function<void()> onCaught) {
    // Earlier routines and tweens have to end first, or they would go on moving the bill against
    // the new flight.
    StopAllRoutines();
    Tweens::Kill(GetTransform());
    OnCollisionEnterPlayer = nullptr;
    SetEnableCollider(false);
    SetModelType(ModelType::Mesh3D);
    // Lifts the bill out of whatever held it, such as a stack. The scale is set afterwards, as it
    // is relative to the new parent.
    Object().SetParent(&Stage::Instance()->Object());
    GetTransform().SetLocalScale(1);
    StartRoutine(FlyBillRoutine(target, std::move(onCaught)));
}

Routine Bill::FlyBillRoutine(Ref<Transform> target, std::function<void()> onCaught) {
    GetTransform().SetPosition(Vec3(GetTransform().Position2D(), FlightDepth));
    co_await HopRoutine();
    // Read once, after the hop. A target that moves on during the chase is not followed.
    const Vec3 destination(target->Position2D() + CatchOffset, FlightDepth);
    co_await ChaseRoutine(destination);

    // Neither tween is awaited, so the bill is credited one frame into its vanishing.
    Tweens::Jump(GetTransform(), destination, VanishHeight, 1, VanishDuration);
    Tweens::Scale(GetTransform(), 0, VanishDuration).SetEase(Ease::OutBack);
    co_await NextFrame();
    Credit(destination);
    if (onCaught) onCaught();
    co_await WaitForSeconds(LingerDuration);
    // The tumble is still running: hop, chase and linger take about 0.6 + 0.5 + 0.11 = 1.21
    // seconds at most, and the tumble 1.5. Without this it would go on turning a bill that has
    // been given back.
    Tweens::Kill(GetTransform());
    co_await NextFrame();
    ResourceService::Destroy(*this);
}

Routine Bill::HopRoutine() {
    const Vec3 axis = Random().InsideUnitSphere();
    // Not awaited, so the bill keeps turning through the hop and the chase.
    Tweens::Rotate(GetTransform(), axis * Random().Range(TumbleDegrees.x, TumbleDegrees.y), TumbleDuration);
    AudioManager::PitchTriggerPlaySfx("BillFly", Random().Pick(FlySfxs), nullptr, AudioType::SfxDefault, 0.8F);

    // The scatter moves the apex by at most 0.375 sideways and 0.25 up or down, so the rise lies
    // between 0.9 and 1.4.
    const Vec2 apex = GetTransform().Position2D() + HopRise + Vec2(Random().InsideUnitSphere()) * HopScatter;
    co_await Tweens::Move(GetTransform(), Vec3(apex, FlightDepth), HopDuration).SetEase(Ease::OutBack);
}

Routine Bill::ChaseRoutine(Vec3 destination) {
    Transform& transform = GetTransform();
    for (float time = 0; time < ChaseDuration; time += Time::Delta()) {
        // Starts from the current position each frame, not from where the chase began, so the pull
        // builds up: the first step has factor 0 and moves nothing, and at 0.25 seconds one step
        // covers half of what is left.
        transform.SetPosition(Lerp(transform.Position(), destination, time / ChaseDuration));
        // Ends the chase early once the bill is close. If time runs out first, the vanishing jump
        // covers the rest.
        if (glm::distance(transform.Position2D(), Vec2(destination)) < CatchDistance) break;
        co_await NextFrame();
    }
}

void Bill::Credit(Vec2 position) {
    const Ref<Particle> spark =
        ParticleManager::Instance()->ShowParticle("HitBill", Vec3(position + Random().InsideUnitCircle() * 0.01F, 0));
    spark->GetTransform().SetLocalScale(Random().Range(0.5F, 0.55F));
    spark->ParticleRendererModule().SetStartColor(particleColor);
    AudioManager::PitchTriggerPlaySfx("BillSnatch", SnatchSfxName, nullptr, AudioType::SfxDefault, 0.5F);

    // The purse of the hotel that the bill lies in, even if the save has moved on to the next one.
    auto& purse = Stage::Instance()->Record().GetFromStage<UserCurrencyData>();
    // Taking the amount out leaves 0 behind, so the same bill cannot pay twice.
    purse.Earn(_billData.CurrencyType, std::exchange(_billData.Amount, 0));
    // Nothing is awaited between the payment and this, so stopping the routine cannot leave a paid
    // bill in the record. An id of 0 has no entry to remove.
    if (_looseBillId != 0) Stage::Instance()->Record().RemoveLooseBill(std::exchange(_looseBillId, 0));
    Haptic::PlayOnce();
}

} // namespace velmora
