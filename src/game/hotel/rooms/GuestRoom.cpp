/*
 * Puts the right layer under the room for its level and design, and keeps the room's dirty flag in
 * step with that layer's furniture. ChangeCurrentRoomLayer is the way in for the saved look, a
 * previewed one and a new design: it evicts the owner, cleans up, swaps the layer and then binds
 * the furniture again. PlayFurnitureSpawnEffect hides the pieces and brings them back one by one
 * from _unseenFurnitures, a list that ReplaceLayer also empties before a layer goes. OnInit must
 * have run before anything here reads the room's record.
 */
#include "game/hotel/rooms/GuestRoom.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AudioManager.h"
#include "game/foundation/Consts.h"
#include "game/foundation/GlobalEvents.h"
#include "game/foundation/ResourceService.h"
#include "game/hotel/facilities/Foothold.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/rooms/CleanableObject.h"
#include "game/hotel/rooms/GuestRoomLevelLayer.h"
#include "game/hotel/rooms/IsometricArea.h"
#include "game/hotel/units/AnimalUnit.h"
#include "game/progression/UnlockConditionBehaviour.h"
#include "game/screens/level_up/RoomLevelUpPopup.h"
#include "game/stage/WallGroup.h"
#include "game/widgets/PopupManager.h"

namespace velmora {

VELMORA_COMPONENT(GuestRoom);

namespace {

constexpr float FirstFurnitureDelay = 0.3F;
constexpr float NextFurnitureDelay = 0.15F;
constexpr float HighlightFadeDuration = 0.4F;

} // namespace

void GuestRoom::OnEnable() {
    roomServiceFoothold->GetInteractableZone().OnEnterZone.Connect(*this, &GuestRoom::OnEnterServiceZone);
    GlobalEventSystem::Subscribe<EventShowRoomLevelUpPopup>(*this, &GuestRoom::OnShowLevelUpPopup);
    GlobalEventSystem::Subscribe<EventHideRoomLevelUpPopup>(*this, &GuestRoom::OnHideLevelUpPopup);
    // Hides the service foothold too, so the zone connected above stays out of reach until a guest
    // asks.
    ResetRoomService();
}

void GuestRoom::OnDisable() {
    GlobalEventSystem::UnsubscribeAll(*this);
    roomServiceFoothold->GetInteractableZone().OnEnterZone.Disconnect(*this);
}

void GuestRoom::OnInit(Stage& stage) {
    Room::OnInit(stage);
    ChangeCurrentRoomLayer(UserRoomData().Level(), UserRoomData().RoomDesignType());
    UserRoomData().OnChangeRoomDesign.Connect(*this, &GuestRoom::OnChangeRoomDesign);
}

// Dirt alone keeps a free room closed, so a stay's end does not admit the next guest until the
// furniture is clean.
bool GuestRoom::CanCheckIn() const {
    return IsEmpty() && !_isDirty && !UserRoomData().IsInLevelUpProgress();
}

void GuestRoom::SetAllFurnitureDirty() {
    for (const Ref<CleanableObject>& furniture : _cleanableFurnitures) furniture->SetDirty(true);
}

void GuestRoom::SetAllFurnitureClean() {
    for (const Ref<CleanableObject>& furniture : _cleanableFurnitures) furniture->Clear();
}

ICheckInTargetObject& GuestRoom::CheckInTargetFurniture() const {
    return currentRoomLevelLayer->CheckInTargetFurniture();
}

GuestRoomLevelLayer& GuestRoom::ChangeCurrentRoomLayer(int level, GuestRoomDesignType designType) {
    // Level 1 and below have no prefab list, so the current layer stays and is only bound.
    if (level > 1) {
        const auto& prefabs = level == 2 ? level2LayerPrefabs : level3LayerPrefabs;
        // Design values 0 and 1 both give index 0, and 2 gives index 1. `at` throws if the list
        // has no entry for the design.
        const Asset<Template>& prefab = prefabs.at(std::max(static_cast<int>(designType) - 1, 0));
        // Must come before the swap, since the eviction cancels the animation on the old layer's
        // furniture. The check is needed because CancelUsingFacility expects an owner.
        if (_ownerUnit) CancelUsingFacility();
        SetAllFurnitureClean();
        if (prefab != _currentLayerPrefab) ReplaceLayer(prefab);
    }
    BindFurniture();
    return *currentRoomLevelLayer;
}

void GuestRoom::ReplaceLayer(const Asset<Template>& prefab) {
    // A layer goes back to the pool whole, so its furniture must not be left waiting for its entrance.
    _furnitureSpawnRoutine.Stop();
    while (!_unseenFurnitures.empty()) ShowNextFurniture();
    // The old pieces may be used again from the pool, and their dirt must no longer reach this
    // room.
    for (const Ref<CleanableObject>& furniture : std::exchange(_cleanableFurnitures, {}))
        furniture->OnDirtinessChanged.Disconnect(*this);

    // Read before Destroy gives the old layer away, and set on the new one once it exists.
    const auto orders = currentRoomLevelLayer->GetSortingOrders();
    ResourceService::Destroy(currentRoomLevelLayer);
    currentRoomLevelLayer = ResourceService::Instantiate<GuestRoomLevelLayer>(prefab, root);
    currentRoomLevelLayer->Object().SetSiblingIndex(0);
    currentRoomLevelLayer->SetSortingOrders(orders);
    _currentLayerPrefab = prefab;
}

void GuestRoom::BindFurniture() {
    // Floor tests and tip positions read `tilemap`, so it has to follow the layer.
    tilemap = currentRoomLevelLayer->Tiles();
    _cleanableFurnitures = currentRoomLevelLayer->Furnitures();
    for (const Ref<CleanableObject>& furniture : _cleanableFurnitures) {
        furniture->OnDirtinessChanged.Connect(*this, &GuestRoom::UpdateDirtiness);
        furniture->Clear();
        furniture->SetRoom(this);
    }
}

// Looks at all pieces afresh, because a piece also signals when nothing changed. With three dirty
// pieces, cleaning two emits nothing and the third emits false. The flag is stored before the
// signal, so listeners already read the new IsDirty.
void GuestRoom::UpdateDirtiness() {
    const bool isDirty = std::ranges::any_of(_cleanableFurnitures, &CleanableObject::IsDirty);
    if (std::exchange(_isDirty, isDirty) != isDirty) OnDirtinessChanged.Emit(*this, isDirty);
}

void GuestRoom::OnChangeRoomDesign(GuestRoomDesignType design) {
    ChangeCurrentRoomLayer(UserRoomData().Level(), design);
    PlayFurnitureSpawnEffect();
}

void GuestRoom::PlayFurnitureSpawnEffect() {
    // An earlier run must end first, or two routines would take pieces from the same list.
    _furnitureSpawnRoutine.Stop();
    _unseenFurnitures = _cleanableFurnitures;
    for (const Ref<CleanableObject>& furniture : _unseenFurnitures) furniture->ReadySpawnEffect();
    _furnitureSpawnRoutine = StartRoutine(FurnitureSpawnRoutine());
}

// The pieces appear at about 0.3, 0.45 and 0.6 seconds, and the routine ends 0.15 seconds after
// the last. Without furniture it ends after the first delay.
Routine GuestRoom::FurnitureSpawnRoutine() {
    co_await WaitForSeconds(FirstFurnitureDelay);
    while (!_unseenFurnitures.empty()) {
        ShowNextFurniture();
        co_await WaitForSeconds(NextFurnitureDelay);
    }
}

// Needs a list that is not empty; both callers test that first.
void GuestRoom::ShowNextFurniture() {
    _unseenFurnitures.front()->PlaySpawnEffect();
    _unseenFurnitures.erase(_unseenFurnitures.begin());
}

Routine GuestRoom::UnlockRoutine() {
    co_await Room::UnlockRoutine();
    // Not awaited, so the unlock sequence goes on while the furniture is still appearing.
    StartRoutine(UnlockEffectRoutine());
}

Routine GuestRoom::UnlockEffectRoutine() {
    if (const Ref<WallGroup>& walls = currentRoomLevelLayer->Walls()) walls->StartRoutine(walls->DropDownRoutine());
    PlayFurnitureSpawnEffect();
    co_await _furnitureSpawnRoutine;
    AudioManager::PlaySfx("ConstructionComplete", &GetTransform());
}

Routine GuestRoom::LevelUpRoutine() {
    UserGuestRoomData& record = UserRoomData();
    record.LevelUp();
    AudioManager::PlaySfx("RoomLevelUp", nullptr, AudioType::SfxUI);
    // Level 1 leaves nothing to choose and gets its design at once. A higher level is already
    // raised when the popup opens, and the room takes no guests until a design is chosen.
    if (record.Level() == 1)
        record.SetRoomDesignType(GuestRoomDesignType::NormalA);
    else
        PopupManager::Open<RoomLevelUpPopup>().Init(record.Level(), *this);
    co_return;
}

void GuestRoom::LevelUp(GuestRoomDesignType roomDesignType) {
    if (UserRoomData().Level() >= Consts::RoomMaxLevel) return;
    // The level goes first, because OnChangeRoomDesign picks the prefab by the level it finds.
    UserRoomData().LevelUp();
    UserRoomData().SetRoomDesignType(roomDesignType);
}

void GuestRoom::OnShowLevelUpPopup(const EventShowRoomLevelUpPopup& event) {
    // The event is global and reaches the other guest rooms as well.
    if (event.Room != this) return;
    focusMaskable->Object().SetActive(true);
    // Ends a fade-out that may still be running, so that two tweens do not pull at the same
    // sprite.
    Tweens::Kill(*focusMaskable);
    Tweens::Fade(*focusMaskable, 1, HighlightFadeDuration);
}

void GuestRoom::OnHideLevelUpPopup() {
    Tweens::Kill(*focusMaskable);
    // Switched off only when the fade is over, or the light would vanish at once.
    Tweens::Fade(*focusMaskable, 0, HighlightFadeDuration).OnComplete([this] {
        focusMaskable->Object().SetActive(false);
    });
}

} // namespace velmora
