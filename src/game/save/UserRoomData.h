#pragma once

#include "engine/core/Signal.h"
#include "game/foundation/Enums.h"
#include "game/save/SaveDomain.h"
#include "game/save/UserDataBase.h"

#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::string_view GuestRoomCategory = "GuestRoom";

struct UserRoomDataEntity {
    std::string Id;

    /// 0 while the room is locked.
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(UserRoomDataEntity, (), (Id, Level))

constexpr auto SavedDomains(const UserRoomDataEntity*) {
    return std::array{FieldDomain{"Level", Domain::Level}};
}

struct UserGuestRoomDataEntity : UserRoomDataEntity {
    GuestRoomDesignType RoomDesignType = GuestRoomDesignType::None;
};
BOOST_DESCRIBE_STRUCT(UserGuestRoomDataEntity, (), (RoomDesignType, Id, Level))

/// The level and the worth of a room of any kind.
class IUserRoomDataBase : public UserRecord {
public:
    virtual const std::string& Id() const = 0;
    virtual int Level() const = 0;

    /// Announces nothing.
    virtual void SetLevel(int level) = 0;
    virtual void LevelUp();

    /// The name of the room's category tag. It is not saved, so it is empty until the stage has bound the room.
    const std::string& RoomCategory() const { return _category; }
    void SetRoomCategory(std::string_view category) { _category = category; }
    const std::string& StageId() const;

    virtual int GetLevelUpExp() const { return 0; }
    virtual std::int64_t GetBaseCharge() const { return 0; }
    virtual std::int64_t GetTip() const { return 0; }

    /// The base charge with the player's bonuses, before the prestige's multiplier.
    std::int64_t GetCharge() const;

    Signal<int> OnLevelUpRoom;

private:
    std::string _category;
};

template <class TEntity>
class UserRoomDataBase : public UserDataBase<TEntity, IUserRoomDataBase> {
public:
    const std::string& Id() const final { return this->_entity.Id; }
    void SetId(std::string_view id) { this->_entity.Id = id; }
    int Level() const final { return this->_entity.Level; }
    void SetLevel(int level) final { this->_entity.Level = level; }
};

/// A bedroom. After an upgrade it has no design, and is worth nothing, until the player chooses one.
class UserGuestRoomData : public UserRoomDataBase<UserGuestRoomDataEntity> {
public:
    void LevelUp() override;
    int GetLevelUpExp() const override;
    std::int64_t GetBaseCharge() const override;
    std::int64_t GetTip() const override;

    GuestRoomDesignType RoomDesignType() const { return _entity.RoomDesignType; }
    void SetRoomDesignType(GuestRoomDesignType design);
    bool IsInLevelUpProgress() const { return Level() > 1 && RoomDesignType() == GuestRoomDesignType::None; }

    Signal<GuestRoomDesignType> OnChangeRoomDesign;
};

/// A toilet, a restaurant or the like, whose worth depends on its category alone.
class UserFacilityRoomData : public UserRoomDataBase<UserRoomDataEntity> {
public:
    int GetLevelUpExp() const override;
    std::int64_t GetBaseCharge() const override;
};

/// A staff-only room, which earns nothing.
class UserRestrictedRoomData : public UserRoomDataBase<UserRoomDataEntity> {};

} // namespace velmora
