#pragma once

#include "engine/scene/Asset.h"
#include "game/hotel/facilities/IFacility.h"
#include "game/hotel/rooms/ICleanableRoom.h"
#include "game/hotel/rooms/Room.h"

#include <optional>

namespace velmora {

class AnimalUnit;
class GuestRoomLevelLayer;
class HUDOrderingIndicator;
class ICheckInTargetObject;
class IsometricArea;
class RoomServiceItemRack;
class SpriteRenderer;
class StockItemFoothold;
class Template;
struct EventShowRoomLevelUpPopup;

/// A bedroom for one guest at a time, which every stay leaves dirty. Its looks and levels are in GuestRoom.cpp, and the
/// stay with its room service in GuestRoomStay.cpp.
class GuestRoom final : public Room<UserGuestRoomData>, public IFacility, public ICleanableRoom {
public:
    void OnInit(Stage& stage) override;

    bool IsUnlocked() const override { return StageDrivenBehavior::IsUnlocked(); }
    bool IsDirty() const override { return _isDirty; }
    std::vector<Ref<CleanableObject>> CleanableObjects() const override { return _cleanableFurnitures; }
    void SetAllFurnitureDirty();
    void SetAllFurnitureClean();

    /// The guest for whom the room is reserved, or who is in it.
    const Ref<GuestUnit>& OwnerUnit() const { return _ownerUnit; }
    bool IsEmpty() const { return !_ownerUnit; }
    /// Free, clean, and not waiting for a design to be chosen.
    bool CanCheckIn() const;
    void CheckIn(GuestUnit& ownerUnit);
    void CheckOut() { _ownerUnit = nullptr; }

    /// Runs the stay of a guest who has arrived.
    void BeginStay(GuestUnit& guestUnit);
    Routine UseFacilityRoutine(Ref<GuestUnit> guestUnit) override;
    /// Evicts the owner, who goes on without tipping. One who is still at the counter just stays in line.
    void CancelUsingFacility();

    /// Shows the look of a level above 1, for good or as a preview, and evicts the owner. It saves nothing.
    GuestRoomLevelLayer& ChangeCurrentRoomLayer(int level, GuestRoomDesignType designType);
    /// Raises the level and sets the design in one go. Ignored at the top level.
    void LevelUp(GuestRoomDesignType roomDesignType);

    ICheckInTargetObject& CheckInTargetFurniture() const;
    /// The spot at the door.
    Transform& RoomServiceUnitHolder() const { return *roomServiceUnitHolder; }
    StockItemFoothold& RoomServiceFoothold() const { return *roomServiceFoothold; }

    /// Both are empty while no request is open.
    std::optional<StockItemType> RoomServiceItemType() const { return _roomServiceItemType; }
    const Ref<RoomServiceItemRack>& TargetRoomServiceItemRack() const { return _targetRoomServiceItemRack; }

    /// A random place on the floor.
    Vec3 GetTipPositionInTilemap() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine UnlockRoutine() override;
    Routine LevelUpRoutine() override;

    void ReplaceLayer(const Asset<Template>& prefab);
    void BindFurniture();
    void UpdateDirtiness();
    void OnChangeRoomDesign(GuestRoomDesignType design);
    Routine UnlockEffectRoutine();
    void PlayFurnitureSpawnEffect();
    Routine FurnitureSpawnRoutine();
    void ShowNextFurniture();
    void OnShowLevelUpPopup(const EventShowRoomLevelUpPopup& event);
    void OnHideLevelUpPopup();

    /// Empty unless this stay is to ask for room service.
    Ref<RoomServiceItemRack> PickRoomServiceRack(const GuestUnit& guest) const;
    Routine RoomServiceRoutine(Ref<GuestUnit> guest, Ref<RoomServiceItemRack> rack);
    void OnEnterServiceZone(AnimalUnit& unit);
    void ResetRoomService();

    Ref<Transform> roomServiceUnitHolder;
    Ref<Transform> roomServiceHudPlaceHolder;
    Ref<StockItemFoothold> roomServiceFoothold;
    /// The scene's own is the look of level 1.
    Ref<GuestRoomLevelLayer> currentRoomLevelLayer;
    /// Lights the room up while its design is being chosen.
    Ref<SpriteRenderer> focusMaskable;
    /// Where the guest hops to from the furniture. May be left out.
    Ref<Transform> exitPlaceHolder;
    /// In the order NormalA, NormalB, Special.
    std::vector<Asset<Template>> level2LayerPrefabs;
    std::vector<Asset<Template>> level3LayerPrefabs;
    /// Where tips land. Without any, they land along the front of the floor.
    std::vector<Ref<IsometricArea>> isometricAreas;

    Ref<GuestUnit> _ownerUnit;
    RoutineHandle _stayRoutine;
    /// The template of the current layer; null for the scene's own.
    Asset<Template> _currentLayerPrefab;
    std::vector<Ref<CleanableObject>> _cleanableFurnitures;
    bool _isDirty = false;
    /// The pieces that have yet to make their entrance.
    std::vector<Ref<CleanableObject>> _unseenFurnitures;
    RoutineHandle _furnitureSpawnRoutine;

    std::optional<StockItemType> _roomServiceItemType;
    Ref<RoomServiceItemRack> _targetRoomServiceItemRack;
    Ref<HUDOrderingIndicator> _hudOrderingIndicator;
    bool _roomServiceFulfilled = false;

    BOOST_DESCRIBE_CLASS(GuestRoom, (RoomBase), (), (),
                         (roomServiceUnitHolder, roomServiceHudPlaceHolder, roomServiceFoothold, currentRoomLevelLayer,
                          focusMaskable, exitPlaceHolder, level2LayerPrefabs, level3LayerPrefabs, isometricAreas))
};

} // namespace velmora
