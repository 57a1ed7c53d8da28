/*
 * Ties a worker's level to its unlock conditions and derives speeds, capacity and costume from it.
 * `OnInit` raises the saved level to the earned one and loads the stats, which `OnStart` relies on
 * to decide between starting work and hiding. Later, a condition that reports starts
 * `LevelUpRoutine`, which saves the level, refreshes the stats, shows a short celebration and puts
 * a newly hired worker to work. `_isAtWork` tells a new hire from a worker who is already busy.
 */
#include "game/hotel/staff/WorkerUnit.h"

#include "engine/animation/Animator.h"
#include "engine/path/PathFollower.h"
#include "engine/path/PathSeeker.h"
#include "engine/physics/Collider.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/CostumeChanger.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleManager.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/progression/UnlockConditionBehaviour.h"
#include "game/save/UserData.h"
#include "game/stage/MainCamera.h"
#include "game/stage/Stage.h"
#include "game/tables/CostumeTable.h"
#include "game/tables/UnitCostumeTable.h"
#include "game/tables/UnitInfoTable.h"

namespace velmora {

namespace {

constexpr float FocusDuration = 2;

// Turns a missing table row into an exception that names the category and level, so callers can
// use the result without a null check.
template <class Row>
const Row& Required(const Row* row, const std::string& category, int level) {
    if (!row) throw std::runtime_error(fmt::format("A unit table has no row for {} at level {}", category, level));
    return *row;
}

} // namespace

void WorkerUnit::OnInit(Stage& stage) {
    AnimalAIUnit::OnInit(stage);
    _userUnitData = stage.Record().GetOrCreateUnitData(idTag.Name, unitCategory.Name);
    while (_userUnitData->Level() < EarnedLevel()) _userUnitData->LevelUp();
    UpdateStats();
}

int WorkerUnit::EarnedLevel() const {
    // Being hired counts as one level and each fulfilled condition as another: hired with two
    // conditions met gives 3.
    return IsUnlocked() +
           static_cast<int>(std::ranges::count_if(levelUpConditionBehaviours, &UnlockConditionBehaviour::IsUnlock));
}

void WorkerUnit::OnStart() {
    pathFollower->Teleport(waitingPosition->Position());
    if (unlockConditionBehaviour) unlockConditionBehaviour->OnUnlock.Connect(*this, &WorkerUnit::OnConditionChanged);
    for (const auto& condition : levelUpConditionBehaviours)
        condition->OnUnlock.Connect(*this, &WorkerUnit::OnConditionChanged);

    if (_level > 0)
        OnUnlock();
    else
        SetActive(false);
}

/// A condition also reports when it lapses, as one on the hotel's level does during a level-up, and when it is back.
void WorkerUnit::OnConditionChanged() {
    // Levels only go up. If a condition lapses at level 2, the earned level drops to 1 and nothing
    // happens; when it returns, 2 is not below 2, so it is not rewarded twice.
    if (_userUnitData->Level() < EarnedLevel()) StartRoutine(LevelUpRoutine());
}

void WorkerUnit::UpdateStats() {
    _level = _userUnitData->Level();
    // Someone not yet hired has no stats to load, so the tables are not asked for level 0.
    if (_level == 0) return;

    const std::string& category = unitCategory.Name;
    const auto& row = Required(UnitInfoTable::Instance().GetDataByUnitNameAndLevel(category, _level), category, _level);
    _workSpeed = row.WorkSpeed;
    SetMoveSpeed(row.MoveSpeed);
    if (const Ref<CarrySlot> slot = GetCarrySlot()) slot->SetMaxSlotCount(row.AmountPerOnce);
    UpdateCostume();
}

void WorkerUnit::UpdateCostume() {
    if (_level > 0) costumeChanger->ChangeCostume(CostumeName());
}

std::string WorkerUnit::CostumeName() const {
    const auto uniform = [&](int level) -> const UnitCostumeRow& {
        const auto* row =
            UnitCostumeTable::Instance().GetDataByTypeAndLevel(unitCategory.Name, level, workerCostumeType.Name);
        return Required(row, unitCategory.Name, level);
    };
    const auto& growth = UserData::GetFromMain<UserGrowthData>();
    const std::string& worn = growth.EquippingCostumeId();
    // Without the whole collection, the worker wears the uniform of its own level.
    if (!growth.HasWholeCollectionOfCostume(worn)) return uniform(_level).CostumeName;

    // The staff wear the rest of the set, counted on from the player's piece.
    const auto set = CostumeTable::Instance().GetDatasByCollectionId(growth.EquippingCostumeCollectionId());
    // The index comes from the level 1 row, so levelling up does not change the piece. In a set of
    // 5 with the player's piece at 3 and an index of 1, (3 + 1 + 1) % 5 picks piece 0.
    const auto position = std::ranges::find(set, worn, &CostumeRow::CostumeId) - set.begin();
    return set[(position + uniform(1).CostumeCollectionIndex + 1) % set.size()]->CostumeId;
}

void WorkerUnit::SetActive(bool isActive) {
    _isAtWork = isActive;
    animalModel->Object().SetActive(isActive);
    pathFollower->SetEnabled(isActive);
    if (bodyColl) bodyColl->SetEnabled(isActive);
    if (const Ref<PathSmoother> smoother = GetComponent<PathSmoother>()) smoother->SetEnabled(isActive);

    if (isActive) {
        StartRoutine(WorkRoutine());
    } else {
        // Cancelling comes first, so that a routine started by the walk's `onCanceled` is stopped
        // as well.
        CancelMoveRoutineImmediately();
        StopAllRoutines();
    }
}

void WorkerUnit::OnUnlock() {
    OnUnlockAction.Emit();
    // The connections are dropped after the one call, so a later `OnUnlock` cannot reach them
    // again.
    OnUnlockAction.Clear();
    SetActive(true);
}

Routine WorkerUnit::LevelUpRoutine() {
    _userUnitData->LevelUp();
    // Only the model is shown here, so that a new hire is visible during the celebration; work
    // starts at the end.
    animalModel->Object().SetActive(true);
    UpdateStats();

    const Ref<MainCamera> camera = MainCamera::Instance();
    camera->FocusOnTarget(GetTransform(), true, FocusDuration);
    co_await WaitUntil([&] { return camera->IsCurrentTargetFocusing(GetTransform()); });

    animalModel->SetTriggerWaveHand();
    ParticleManager::Instance()->ShowParticle("Stars03", GetTransform().Position())->Object().SetParent(&Object());
    co_await WaitForSeconds(animalModel->GetAnimator()->CurrentState().length);
    // For a worker already at work, `OnUnlock` would start a second `WorkRoutine` beside the
    // running one.
    if (!_isAtWork) OnUnlock();
}

} // namespace velmora
