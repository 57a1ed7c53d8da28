#pragma once

#include "game/save/UserRoomData.h"
#include "game/stage/StageDrivenBehavior.h"

namespace velmora {

class Tilemap;
class UserStageData;
class WallGroup;

/// The area of the facility rooms that every guest may visit.
inline constexpr char CommonAreaId[] = "Area_Common";

/// What all rooms share: they stay hidden until their condition is met, open with some ceremony, and have a price.
class RoomBase : public StageDrivenBehavior {
public:
    Tag IdTag() const override { return idTag; }
    /// An override calls this first.
    void OnInit(Stage& stage) override;

    const SORoomCategoryTag& CategoryTag() const { return categoryTag; }
    /// From its first level on. The record tells, so the answer is the same before and after the room has started and
    /// shown or hidden itself.
    bool IsOpen() const { return _record->Level() > 0; }
    const SOTag& AreaId() const { return areaId; }
    const std::vector<Ref<UnlockConditionBehaviour>>& LevelUpConditionBehaviours() const {
        return levelUpConditionBehaviours;
    }

    /// What the camera looks at to show the room.
    Transform& FocusTransform() const { return focusPlaceHolder ? *focusPlaceHolder : GetTransform(); }

    /// With the player's bonuses and the prestige's multiplier.
    std::int64_t GetCharge() const;
    std::int64_t GetTip() const;

    /// Hands the room's floor to the stage's wall builder, once.
    void UpdateOutsideWall();
    /// Whether the point lies on the room's own floor; never for a room without one.
    bool IsOnFloor(Vec2 point) const;

protected:
    /// Also catches up with pads that were paid just before the game was left. An override calls this.
    void OnStart() override;
    /// The room is open: at the end of its unlock sequence, or as it starts in a later session. An override calls this.
    virtual void OnUnlockFinish();
    /// The effects with which the room appears.
    virtual Routine UnlockRoutine();
    /// A level-up condition has been met. Raising the record's level is up to the override.
    virtual Routine LevelUpRoutine() { return {}; }

    IUserRoomDataBase& Record() const { return *_record; }

    /// All that is seen of the room.
    Ref<SceneObject> root;
    /// Its tiles are the room's floor. May be left out.
    Ref<Tilemap> tilemap;

private:
    virtual IUserRoomDataBase& GetOrCreateRecord(UserStageData& stage) const = 0;

    int EarnedLevel() const;
    void CatchUpWithPaidPads();
    void OnLevelUpConditionChanged();
    void OnUnlockConditionChanged();
    Routine UnlockSequenceRoutine();
    void GrantLevelUpExp() const;

    SORoomCategoryTag categoryTag;
    SOTag idTag;
    SOTag areaId;
    std::vector<Ref<UnlockConditionBehaviour>> levelUpConditionBehaviours;
    /// These two may be left out.
    Ref<WallGroup> wallGroup;
    Ref<Transform> focusPlaceHolder;
    bool isOutdoor = false;

    Ref<IUserRoomDataBase> _record;
    /// The floor that the wall builder has yet to be given.
    std::vector<Vec2Int> _cachedCellPositions;

    BOOST_DESCRIBE_CLASS(RoomBase, (StageDrivenBehavior), (), (root, tilemap),
                         (categoryTag, idTag, areaId, levelUpConditionBehaviours, wallGroup, focusPlaceHolder,
                          isOutdoor))
};

/// A room whose save record is a `T`: a guest room's, a facility room's or a restricted room's.
template <class T>
class Room : public RoomBase {
public:
    T& UserRoomData() const { return static_cast<T&>(Record()); }

private:
    IUserRoomDataBase& GetOrCreateRecord(UserStageData& stage) const final;

    BOOST_DESCRIBE_CLASS(Room, (RoomBase), (), (), ())
};

extern template class Room<UserGuestRoomData>;
extern template class Room<UserFacilityRoomData>;
extern template class Room<UserRestrictedRoomData>;

/// A room for the staff alone, which only opens and shows.
class RestrictedRoom : public Room<UserRestrictedRoomData> {
    BOOST_DESCRIBE_CLASS(RestrictedRoom, (RoomBase), (), (), ())
};

/// The room in which the racks stand.
class Warehouse final : public RestrictedRoom {
    BOOST_DESCRIBE_CLASS(Warehouse, (RestrictedRoom), (), (), ())
};

} // namespace velmora
