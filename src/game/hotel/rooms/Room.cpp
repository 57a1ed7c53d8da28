/*
 * Ties a room to its saved record and takes it from hidden to open and on through its levels.
 * OnInit must come first, as the prices, OnStart and the level checks need the stage and the
 * record. OnStart then either hides a locked room and waits for its condition, or catches an open
 * one up with the levels it has earned. Later reports from the conditions start routines:
 * UnlockSequenceRoutine for the opening and LevelUpRoutine for further levels.
 */
#include "game/hotel/rooms/Room.h"

#include "engine/render/Tilemap.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/MaterialEffect.h"
#include "game/progression/RewardSystem.h"
#include "game/progression/UnlockConditionBehaviour.h"
#include "game/save/UserStageData.h"
#include "game/stage/AutoStageWallBuilder.h"
#include "game/stage/MainCamera.h"
#include "game/stage/Stage.h"
#include "game/stage/WallGroup.h"

namespace velmora {

VELMORA_COMPONENT(RestrictedRoom);
VELMORA_COMPONENT(Warehouse);

namespace {

constexpr float FocusDuration = 2;
constexpr float CameraHeadStart = 0.4F;
constexpr float FloorFlashDuration = 0.8F;
constexpr float AdmireDuration = 1.5F;

std::int64_t WithPriceMultiplier(std::int64_t amount, const Stage& stage) {
    const float multiplier = stage.Record().GetFromStage<UserStageLevelData>().PriceMultiplier();
    // The cast drops the fraction, so 15 at a multiplier of 1.5 gives 22.
    return static_cast<std::int64_t>(static_cast<float>(amount) * multiplier);
}

} // namespace

template <class T>
IUserRoomDataBase& Room<T>::GetOrCreateRecord(UserStageData& stage) const {
    if constexpr (std::is_same_v<T, UserGuestRoomData>)
        return stage.GetOrCreateGuestRoomData(IdTag().Name, CategoryTag().Name);
    else if constexpr (std::is_same_v<T, UserFacilityRoomData>)
        return stage.GetOrCreateFacilityRoomData(IdTag().Name, CategoryTag().Name);
    else
        return stage.GetOrCreateRestrictedRoomData(IdTag().Name, CategoryTag().Name);
}

// GetOrCreateRecord is defined in this source file, so a further record type needs its own line
// here to link, and its own branch above, or it would be treated as a restricted room.
template class Room<UserGuestRoomData>;
template class Room<UserFacilityRoomData>;
template class Room<UserRestrictedRoomData>;

void RoomBase::OnInit(Stage& stage) {
    StageDrivenBehavior::OnInit(stage);
    _record = GetOrCreateRecord(stage.Record());
}

std::int64_t RoomBase::GetCharge() const {
    return WithPriceMultiplier(_record->GetCharge(), *_stage);
}

std::int64_t RoomBase::GetTip() const {
    return WithPriceMultiplier(_record->GetTip(), *_stage);
}

void RoomBase::OnStart() {
    // Kept for the one time the outside wall is fitted to this floor.
    _cachedCellPositions = _stage->WallBuilder().GetFloorCellPositions(tilemap);
    for (const auto& condition : levelUpConditionBehaviours)
        condition->OnUnlock.Connect(*this, &RoomBase::OnLevelUpConditionChanged);

    if (!IsUnlocked()) {
        root->SetActive(false);
        unlockConditionBehaviour->OnUnlock.Connect(*this, &RoomBase::OnUnlockConditionChanged);
        return;
    }
    // Levels earned earlier are made up for silently, without the camera or the unlock effects.
    CatchUpWithPaidPads();
    OnUnlockFinish();
}

// Being unlocked counts as 1, so an open room with two of three conditions met has earned level 3.
int RoomBase::EarnedLevel() const {
    return IsUnlocked() +
           static_cast<int>(std::ranges::count_if(levelUpConditionBehaviours, &UnlockConditionBehaviour::IsUnlock));
}

/// A pad is saved as paid before its last banknotes land, and only their landing tells the room.
void RoomBase::CatchUpWithPaidPads() {
    while (_record->Level() < EarnedLevel()) {
        _record->LevelUp();
        // Experience is given here only for the opening, and only if the room had a condition to
        // meet. A saved level 0 with 2 earned takes two passes and grants once.
        if (_record->Level() == 1 && unlockConditionBehaviour) GrantLevelUpExp();
    }
}

/// A condition also reports when it lapses, as one on the hotel's level does during a level-up, and when it is back.
void RoomBase::OnLevelUpConditionChanged() {
    if (_record->Level() < EarnedLevel()) StartRoutine(LevelUpRoutine());
}

void RoomBase::OnUnlockConditionChanged() {
    if (!IsUnlocked()) return;
    // A condition can lapse and come back, and the opening must not play twice.
    unlockConditionBehaviour->OnUnlock.Disconnect(*this, &RoomBase::OnUnlockConditionChanged);
    StartRoutine(UnlockSequenceRoutine());
}

Routine RoomBase::UnlockSequenceRoutine() {
    // Ahead of the pads that the new level brings out.
    const FocusInfo focus = MainCamera::Instance()->FocusOnTarget(FocusTransform(), false, FocusDuration);
    _record->LevelUp();
    GrantLevelUpExp();
    co_await WaitForSeconds(CameraHeadStart);

    // The wall is fitted before the room shows. OnUnlockFinish repeats both steps, but by then
    // they change nothing.
    UpdateOutsideWall();
    root->SetActive(true);
    co_await UnlockRoutine();
    OnUnlockFinish();
    co_await WaitForSeconds(AdmireDuration);
    // Gives the camera back once the player has had a moment to look at the room.
    focus.Leave();
}

void RoomBase::GrantLevelUpExp() const {
    const int exp = _record->GetLevelUpExp();
    if (exp > 0) RewardSystem::ReceiveWithParticles({ItemType::Exp, exp}, RewardSystem::ScreenMiddle);
}

void RoomBase::OnUnlockFinish() {
    UpdateOutsideWall();
    root->SetActive(true);
}

bool RoomBase::IsOnFloor(Vec2 point) const {
    // A room without a tilemap contains no point.
    return tilemap && tilemap->HasTile(tilemap->WorldToCell(point));
}

void RoomBase::UpdateOutsideWall() {
    if (_cachedCellPositions.empty()) return;
    // The exchange empties the list, so later calls return early and the wall is changed once.
    _stage->WallBuilder().UpdateTilesToFloor(std::exchange(_cachedCellPositions, {}), isOutdoor);
}

// Starts its effects without awaiting them, so an override that awaits this goes on while the
// walls are still dropping.
Routine RoomBase::UnlockRoutine() {
    if (wallGroup) StartRoutine(wallGroup->DropDownRoutine());
    if (!tilemap) co_return;

    Ref<MaterialEffect> effect = tilemap->GetComponent<MaterialEffect>();
    // Added only when missing, so the tilemap does not gather a second effect.
    if (!effect) effect = tilemap->Object().AddComponent<MaterialEffect>();
    effect->ReadySpawnEffect();
    effect->PlaySpawnEffect(&tilemap->GetTransform(), FloorFlashDuration);
}

} // namespace velmora
