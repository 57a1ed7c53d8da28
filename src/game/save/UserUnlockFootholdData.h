#pragma once

#include "engine/core/Signal.h"
#include "game/save/SaveDomain.h"
#include "game/save/UserDataBase.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct UnlockFootholdDataEntity {
    std::string Id;
    std::int64_t AmountPaid = 0;
};
BOOST_DESCRIBE_STRUCT(UnlockFootholdDataEntity, (), (Id, AmountPaid))

constexpr auto SavedDomains(const UnlockFootholdDataEntity*) {
    return std::array{FieldDomain{"AmountPaid", Domain::PadPaid}};
}

/// What has been paid into one unlock pad.
class UserUnlockFootholdData : public UserDataBase<UnlockFootholdDataEntity> {
public:
    const std::string& Id() const { return _entity.Id; }
    void SetId(std::string_view id) { _entity.Id = id; }

    /// The price in this prestige. Throws when the foothold has no row.
    std::int64_t Price() const;
    /// The price of a stage's pad in a prestige; none when the pad has no row.
    static std::optional<std::int64_t> PriceOf(std::string_view stageId, std::string_view padId, int prestigeCount);
    std::int64_t AmountPaid() const { return _entity.AmountPaid; }
    std::int64_t RemainingPrice() const { return std::max<std::int64_t>(Price() - AmountPaid(), 0); }
    bool IsAlreadyFullPaid() const { return AmountPaid() >= Price(); }

    /// Stops at the price, and does not unlock.
    void PayToFoothold(std::int64_t amount);

    /// Announces the unlock, on every call.
    void UnlockFoothold();

    /// Cash that is paid but still in flight is frozen, and the pad does not show it yet.
    std::int64_t FreezedAmount() const { return _frozenAmount; }
    void FreezeAmount(std::int64_t amount) { _frozenAmount += amount; }
    void MeltAmount(std::int64_t amount) { _frozenAmount -= amount; }
    bool IsAlreadyFullPaidForVisual() const { return AmountPaid() - _frozenAmount >= Price(); }
    float VisualFillAmount() const;

    Signal<> OnUnlockFoothold;

private:
    std::int64_t _frozenAmount = 0;
};

} // namespace velmora
