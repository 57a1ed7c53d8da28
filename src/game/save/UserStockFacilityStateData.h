/*
 * Keeps one facility's stock count, which `Consume` and `Restock` bound at opposite ends before
 * passing it to `Store`.
 */
#pragma once

#include "game/save/SaveDomain.h"
#include "game/save/UserDataBase.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace velmora {

struct UserStockFacilityStateDataEntity {
    std::string Id;
    int CurrentAmount = 0;
};
BOOST_DESCRIBE_STRUCT(UserStockFacilityStateDataEntity, (), (Id, CurrentAmount))

constexpr auto SavedDomains(const UserStockFacilityStateDataEntity*) {
    return std::array{FieldDomain{"CurrentAmount", Domain::Stock}};
}

/// The stock left in one facility.
class UserStockFacilityStateData : public UserDataBase<UserStockFacilityStateDataEntity> {
public:
    const std::string& Id() const { return _entity.Id; }
    void SetId(std::string_view id) { _entity.Id = id; }
    int CurrentAmount() const { return _entity.CurrentAmount; }

    /// Both give the amount afterwards.
    int Consume(int amount) { return Store(std::max(CurrentAmount() - amount, 0)); }
    // The cap applies to the result: 8 plus 5 with a maximum of 10 gives 10, and a stock already
    // above the maximum comes down to it.
    int Restock(int amount, int maxAmount) { return Store(std::min(CurrentAmount() + amount, maxAmount)); }

private:
    // Marks the record dirty even when the amount comes out unchanged.
    int Store(int amount) {
        MarkDirty();
        return _entity.CurrentAmount = amount;
    }
};

} // namespace velmora
