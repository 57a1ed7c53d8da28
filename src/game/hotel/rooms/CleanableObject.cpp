/*
 * Lets units clean a dirty object, one at a time. SetDirty shows a gauge, and the zone's events
 * enrol fitting units in `_cleaningUnits`. The first to stand still becomes `_activeUnit` and runs
 * CleanRoutine, which fills `_progress` until FinishCleaning clears the dirt. An interrupted
 * cleaning keeps its progress for whoever goes on.
 */
#include "game/hotel/rooms/CleanableObject.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/AudioManager.h"
#include "game/effects/MaterialEffect.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleManager.h"
#include "game/foundation/SOTweenPreset.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/hotel/staff/CleanerUnit.h"
#include "game/save/UserData.h"
#include "game/widgets/HUDCanvas.h"
#include "game/widgets/HUDWaitingIndicator.h"

namespace velmora {

VELMORA_COMPONENT(CleanableObject);

namespace {

constexpr float SpawnFlashDuration = 0.8F;
constexpr float SpawnSmokeScale = 0.4F;
constexpr float StarBurstScale = 0.65F;

ICleanerUnit& AsCleaner(AnimalUnit& unit) {
    // Throws for a unit that is no cleaner, so callers pass only units that MayBeCleanedBy has let
    // through.
    return dynamic_cast<ICleanerUnit&>(unit);
}

} // namespace

void CleanableObject::OnEnable() {
    // Entering is handled like staying, so that work needn't wait for the next stay event.
    interactableZone->OnEnterZone.Connect(*this, &CleanableObject::OnStayZone);
    interactableZone->OnStayZone.Connect(*this, &CleanableObject::OnStayZone);
    interactableZone->OnExitZone.Connect(*this, &CleanableObject::CancelCleaning);
}

void CleanableObject::OnDisable() {
    interactableZone->OnEnterZone.Disconnect(*this);
    interactableZone->OnStayZone.Disconnect(*this);
    interactableZone->OnExitZone.Disconnect(*this);
    // With the exit event disconnected, no one else would release the enrolled units.
    CancelAllCleaning();
}

void CleanableObject::SetAnimatorBool(std::string_view name, bool value) const {
    if (animator) animator->SetBool(name, value);
}

void CleanableObject::SetDirty(bool isDirty) {
    _isDirty = isDirty;
    SetAnimatorBool("IsDirty", isDirty);
    if (isDirty) {
        // Making a dirty object dirty again keeps its gauge and the progress made.
        if (!_gauge) ShowGauge();
    } else {
        CancelAllCleaning();
        // On the canvas, because the furniture may be replaced and the gauge is hidden while it is off the screen.
        if (_gauge) HUDCanvas::Instance()->StartRoutine(HideGaugeRoutine(std::exchange(_gauge, {})));
    }
    OnDirtinessChanged.Emit(isDirty);
}

void CleanableObject::Clear() {
    // Taken away first, so that SetDirty finds no gauge and skips the hiding animation.
    if (_gauge) HUDCanvas::DespawnHud(std::exchange(_gauge, {}));
    SetDirty(false);
}

void CleanableObject::ShowGauge() {
    _progress = 0;
    _gauge = HUDCanvas::SpawnHud<HUDWaitingIndicator>(hudPlaceHolder->Position());
    _gauge->SetIconByType(HUDIconType::Clean);
    _gauge->SetFill(0);
}

Routine CleanableObject::HideGaugeRoutine(Ref<HUDWaitingIndicator> gauge) {
    const Vec3 position = gauge->GetTransform().Position();
    co_await gauge->CoHideRoutine();
    ParticleManager::Instance()->ShowParticle("SmallStarBurst", position)->GetTransform().SetLocalScale(StarBurstScale);
    HUDCanvas::DespawnHud(gauge);
}

bool CleanableObject::MayBeCleanedBy(const AnimalUnit& unit) const {
    // A CleanerUnit works only on its own target and ignores other dirt it passes; any other
    // ICleanerUnit may clean whatever it stands at.
    if (const auto* cleaner = dynamic_cast<const CleanerUnit*>(&unit)) return cleaner->TargetObject() == this;
    return dynamic_cast<const ICleanerUnit*>(&unit) != nullptr;
}

void CleanableObject::OnStayZone(AnimalUnit& unit) {
    if (!_isDirty || !MayBeCleanedBy(unit)) return;
    // The event repeats while the unit stays, but each unit may be listed and counted only once.
    if (std::ranges::count(_cleaningUnits, Ref(unit)) == 0) {
        _cleaningUnits.emplace_back(unit);
        AsCleaner(unit).AddTargetingObjectsCount();
    }
    // A unit that is still running is enrolled but doesn't start; a later stay event starts it
    // once it stands.
    if (_activeUnit || unit.IsRunning()) return;
    _activeUnit = unit;
    _cleanRoutine = StartRoutine(CleanRoutine(unit));
}

/// Whoever else stands in the zone takes over at the next fixed step.
void CleanableObject::CancelCleaning(AnimalUnit& unit) {
    if (_activeUnit == &unit) {
        _activeUnit = nullptr;
        _cleanRoutine.Stop();
        unit.GetAnimalModel().StopHaptic(HapticKey());
        if (_gauge) _gauge->PlayScaleReset();
    }
    // The count is lowered only if the unit was really listed, which keeps it in balance with
    // OnStayZone.
    if (std::erase(_cleaningUnits, Ref(unit)) > 0) AsCleaner(unit).RemoveTargetingObjectsCount();
}

void CleanableObject::CancelAllCleaning() {
    // Goes over a copy, because CancelCleaning erases from the list.
    for (const Ref<AnimalUnit>& unit : std::vector(_cleaningUnits))
        if (unit) CancelCleaning(*unit);
}

Routine CleanableObject::CleanRoutine(Ref<AnimalUnit> unit) {
    const ICleanerUnit& cleaner = AsCleaner(*unit);
    _gauge->PlayScaleImpact();
    unit->GetAnimalModel().PlayHaptic(HapticKey(), Duration / cleaner.WorkSpeed());
    while (_progress < 1) {
        co_await NextFrame();
        // Also strikes the unit off the list; the next stay event enrols it again.
        if (unit->IsRunning()) co_return CancelCleaning(*unit);
        // With a Duration of 3 and a work speed of 1.5, a full cleaning takes 2 seconds, the same
        // time the haptic is given.
        _progress += Time::Delta() * cleaner.WorkSpeed() / Duration;
        _gauge->SetFill(_progress);
    }
    FinishCleaning(*unit);
}

void CleanableObject::FinishCleaning(const AnimalUnit& unit) {
    // Only the player's own cleaning counts for the daily mission, and only for an object that
    // belongs to a room.
    if (unit.IsPlayer() && _room) {
        const char* target = _room.As<GuestRoom>() ? "GuestRoom" : "CleanableFacility";
        UserData::GetFromMain<UserQuestData>().AddAchieved(DailyMissionType::CleanUp, target);
    }
    AudioManager::PlaySfx("Cleaning", &GetTransform());
    // Comes last, since it cancels all cleaning, including the routine that called this method.
    SetDirty(false);
}

std::string CleanableObject::HapticKey() const {
    // The path in the scene serves as the key, so play and stop name the same haptic as long as
    // the object isn't moved or renamed in between.
    return Object().Path();
}

void CleanableObject::ReadySpawnEffect() {
    GetComponent<MaterialEffect>()->ReadySpawnEffect();
}

void CleanableObject::PlaySpawnEffect() {
    ParticleManager::Instance()
        ->ShowParticle("SmokeExplosionWhite", model->Position())
        ->GetTransform()
        .SetLocalScale(SpawnSmokeScale);
    GetComponent<MaterialEffect>()->PlaySpawnEffect(nullptr, SpawnFlashDuration);
    const SOTweenPreset& preset = *spawnScaleTweenPreset;
    // Runs alongside the smoke and the flash, and leaves the model at the preset's final scale.
    Tweens::Scale(*model, preset.to, preset.duration).From(preset.from).SetEase(preset.ease);
}

} // namespace velmora
