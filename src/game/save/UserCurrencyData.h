#pragma once

#include "engine/core/Signal.h"
#include "game/save/RewardResult.h"
#include "game/save/SaveDomain.h"
#include "game/save/SavedMap.h"
#include "game/save/UserDataBase.h"

namespace velmora {

struct CurrencyProvider;

struct CurrencyDataEntity {
    tsl::ordered_map<CurrencyType, std::int64_t> Currencies;
};
BOOST_DESCRIBE_STRUCT(CurrencyDataEntity, (), (Currencies))

constexpr auto SavedDomains(const CurrencyDataEntity*) {
    return std::array{FieldDomain{"Currencies", Domain::Count}};
}

/// A purse. The main record has one for the player-wide currencies, and each stage one for its cash.
class UserCurrencyData : public UserDataBase<CurrencyDataEntity> {
public:
    std::int64_t GetAmount(CurrencyType type) { return _entity.Currencies[type]; }
    /// The result carries what was added, which is less than `amount` at the top of the range.
    RewardResult Earn(CurrencyType type, std::int64_t amount);

    /// Does not check the balance. The result carries the positive amount taken.
    RewardResult Consume(CurrencyType type, std::int64_t amount);

    /// So many hours of the current stage's idle earnings.
    std::int64_t GetCashBasedOnIdleEarnings(float hours) const;
    RewardResult EarnCashBasedOnIdleEarnings(float hours);

    CurrencyProvider GetCurrencyProvider(CurrencyType type);

    /// The currency, its amount now and the signed change.
    Signal<CurrencyType, std::int64_t, std::int64_t> OnChangeCurrency;

private:
    /// Gives the change that was made.
    std::int64_t Change(CurrencyType type, std::int64_t delta);
    RewardResult ResultOf(CurrencyType type, std::int64_t amount) const;
};

/// One currency together with the record that holds it.
struct CurrencyProvider {
    Ref<UserCurrencyData> Record;
    CurrencyType Type{};

    std::int64_t GetAmount() const { return Record->GetAmount(Type); }
    RewardResult Earn(std::int64_t amount) const { return Record->Earn(Type, amount); }
    RewardResult Consume(std::int64_t amount) const { return Record->Consume(Type, amount); }
};

} // namespace velmora
