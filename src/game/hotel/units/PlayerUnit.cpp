/*
 * Turns the joystick or the keys into the cat's speed and direction, and applies the player's
 * stats to its colliders, cleaning speed, carry slot and movement. Both kinds of input end in
 * OnMoveJoystick, which sets only a share of the speed; the speed itself comes from the stats.
 * Signals from the save data refresh the stats while the unit is enabled, so OnEnable and
 * OnDisable must name the same signals.
 */
#include "game/hotel/units/PlayerUnit.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/CostumeChanger.h"
#include "game/hotel/units/CarrySlot.h"
#include "game/hotel/units/MovementController.h"
#include "game/progression/StatSystem.h"
#include "game/progression/UnlockConditionBehaviour.h"
#include "game/save/UserData.h"
#include "game/widgets/Joystick.h"
#include "game/widgets/PopupManager.h"
#include "platform/Platform.h"

namespace velmora {

VELMORA_COMPONENT(PlayerUnit);

namespace {

constexpr float SlowestPace = 0.5F;

float Stat(StatType type) {
    return static_cast<float>(StatSystem::GetValue(type));
}

} // namespace

void PlayerUnit::OnWake() {
    OnChangeTargetingObjectCount.Connect(*animalModel, &AnimalModel::SetIsWorking);
}

void PlayerUnit::OnEnable() {
    auto& profile = UserData::GetFromMain<UserProfileData>();
    auto& times = UserData::GetFromMain<UserTimeData>();
    profile.OnPurchasedMoveSpeedBoost.Connect(*this, &PlayerUnit::UpdateStats);
    profile.OnPurchasedMoveSpeedBoost.Connect(*this, &PlayerUnit::UpdateMoveSpeedBoostEffect);
    UserData::GetFromMain<UserGrowthData>().OnAbilityLevelUp.Connect(*this, &PlayerUnit::UpdateStats);
    times.OnSetSessionTime.Connect(*this, &PlayerUnit::OnBuffChanged);
    times.OnSessionTimeOut.Connect(*this, &PlayerUnit::OnBuffChanged);
    // Purchases, level-ups and buffs that changed while the unit was disabled sent it no signal,
    // so everything is read afresh here.
    UpdateStats();
    UpdateMoveSpeedBoostEffect();
}

void PlayerUnit::OnDisable() {
    UserData::GetFromMain<UserProfileData>().OnPurchasedMoveSpeedBoost.Disconnect(*this);
    UserData::GetFromMain<UserGrowthData>().OnAbilityLevelUp.Disconnect(*this);
    UserData::GetFromMain<UserTimeData>().OnSetSessionTime.Disconnect(*this);
    UserData::GetFromMain<UserTimeData>().OnSessionTimeOut.Disconnect(*this);
}

void PlayerUnit::OnStart() {
    // The search includes inactive objects, so a joystick that is hidden at the start is still
    // connected. Without one, the keys work whenever no popup is open.
    _joystick = World::Current().Root().GetComponentInChildren<Joystick>(Inactive::Include);
    if (_joystick) _joystick->OnMoveJoystick.Connect(*this, &PlayerUnit::OnMoveJoystick);
}

void PlayerUnit::OnUpdate() {
    // The keys work exactly when the joystick could be used.
    const bool isOff = (_joystick && !_joystick->IsActive()) || PopupManager::IsAnyOpenPopup();
    const Vec2 axes = isOff || CurrentDevice().IsAndroid() ? Vec2(0) : Input::Axes();
    const bool isSteered = axes != Vec2(0);
    // The exchange stands first so that it runs on each update. On the frame after the keys are
    // released it returns true, and a zero vector is passed on once; after that, idle keys stay
    // silent and do not override the joystick.
    if (std::exchange(_isSteeredByKeys, isSteered) || isSteered) OnMoveJoystick(axes);
}

void PlayerUnit::OnMoveJoystick(Vec2 relativePoint) {
    // A deflection of 0.2 gives 0.7 of the speed; 0.9 would give 1.4 and is capped at 1. The
    // direction is normalized below, so the length counts only here.
    movementController->SetMoveSpeedMultiplier(std::min(glm::length(relativePoint) + SlowestPace, 1.0F));
    LookAt(Normalized(relativePoint));
}

void PlayerUnit::UpdateStats() {
    // The stat scales the default size on both axes: a range of 2 gives 0.6 by 0.72.
    cashCollectingCollider->SetSize(DefaultColliderSize * Stat(StatType::CashCollectRange));
    cleaningCollider->SetSize(DefaultColliderSize * Stat(StatType::CleanRange));
    _cleanSpeed = Stat(StatType::CleanSpeed);
    // Lowering the capacity drops nothing that is already carried; EmptySlotCount just turns
    // negative.
    GetCarrySlot()->SetMaxSlotCount(static_cast<int>(Stat(StatType::CarrySlotCount)));
    UpdateMoveSpeed();
}

void PlayerUnit::UpdateMoveSpeed() {
    movementController->SetMoveSpeed(Stat(StatType::MoveSpeed));
}

void PlayerUnit::UpdateMoveSpeedBoostEffect() {
    moveSpeedBoostEffect->SetActive(UserData::GetFromMain<UserProfileData>().HasNoLimitBoostItem() ||
                                    UserData::GetFromMain<UserTimeData>().HasBuff(BuffType::SpeedBoost));
}

// A buff that starts or runs out refreshes only the speed and its effect; the colliders, cleaning
// speed and carry slot wait for UpdateStats.
void PlayerUnit::OnBuffChanged() {
    UpdateMoveSpeed();
    UpdateMoveSpeedBoostEffect();
}

} // namespace velmora
