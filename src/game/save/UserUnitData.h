#pragma once

#include "engine/core/Signal.h"
#include "game/save/SaveDomain.h"
#include "game/save/UserDataBase.h"

#include <string>
#include <string_view>

namespace velmora {

struct UserUnitDataEntity {
    std::string Id;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(UserUnitDataEntity, (), (Id, Level))

constexpr auto SavedDomains(const UserUnitDataEntity*) {
    return std::array{FieldDomain{"Level", Domain::Level}};
}

/// The level of one member of staff, which is 0 until hired.
class UserUnitData : public UserDataBase<UserUnitDataEntity> {
public:
    const std::string& Id() const { return _entity.Id; }
    void SetId(std::string_view id) { _entity.Id = id; }
    int Level() const { return _entity.Level; }

    /// Announces nothing.
    void SetLevel(int level) { _entity.Level = level; }
    void LevelUp();

    /// The name of the unit's category tag. It is not saved, so it is empty until the stage has bound the unit.
    const std::string& UnitCategory() const { return _category; }
    void SetUnitCategory(std::string_view category) { _category = category; }

    Signal<int> OnLevelUpUnit;

private:
    std::string _category;
};

} // namespace velmora
