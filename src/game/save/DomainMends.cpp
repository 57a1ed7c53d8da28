// The pass that brings a tree that has just been read into the domains that its description gives (`MendDomains`).

#include "engine/core/Format.h"
#include "game/foundation/Consts.h"
#include "game/save/SaveDomain.h"
#include "game/save/SaveMends.h"
#include "game/save/SavedTree.h"
#include "game/save/UserMainData.h"
#include "game/tables/FacilityRoomInfoTable.h"
#include "game/tables/PrestigeTable.h"
#include "game/tables/RoomInfoTable.h"
#include "game/tables/RoomTable.h"
#include "game/tables/UnitTable.h"

#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include <cmath>

namespace velmora {
namespace {

using namespace SavedTree;

/// Where in the tree a value lies, and what its domain depends on.
struct Place {
    // Key names joined by slashes, for the warnings; empty at the root.
    std::string path;
    /// The stage, by the key of its record, which a save may hold without its own id.
    const UserStageData* stage = nullptr;
    // A view of the stage's key in its map, as id is of its record's key, so those keys must stay
    // in place during the pass.
    std::string_view stageId;
    /// The id of the innermost record that a table's ids key, and that table.
    std::string_view id;
    IdTable table = IdTable::None;

    // Everything but the path is inherited, so a field deep inside a room's record still knows the
    // room and the stage it belongs to.
    Place Below(std::string_view key) const {
        Place below = *this;
        below.path = path.empty() ? std::string(key) : fmt::format("{}/{}", path, key);
        return below;
    }

    std::string_view StageId() const { return stageId; }
};

constexpr double SecondsPerDay = 24 * 60 * 60;

template <class T>
struct Bounds {
    T low;
    T high;
};

/// The nearest value of `T`.
template <class T>
T Saturated(double value) {
    // Converting a double that the integer type cannot hold is undefined, hence the tests before
    // the cast. The largest 64-bit integer rounds up to 2^63 as a double, which itself no longer
    // fits, so the upper test needs >=.
    if constexpr (std::is_integral_v<T>) {
        if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
        if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
}

// None when the innermost keyed record is neither a room nor a unit, which leaves the level as it
// was read.
std::optional<int> TopLevel(const Place& place) {
    if (place.table == IdTable::Room) return RoomTable::Instance().GetMaxLevelByRoomId(place.StageId(), place.id);
    if (place.table == IdTable::Unit) return UnitTable::Instance().GetMaxLevelByUnitId(place.StageId(), place.id);
    return std::nullopt;
}

std::optional<int> TopPrestige(const Place& place) {
    const auto top = PrestigeTable::Instance().GetMaxPrestigeLevel(place.StageId());
    // A missing or negative top gives no bound; otherwise the table can lower the limit of
    // MaxPrestigeCount but not raise it.
    if (!top || *top < 0) return std::nullopt;
    return std::min(*top, Consts::MaxPrestigeCount);
}

/// None where the domain leaves the value as its type holds it, or depends on a row that the tables lack.
template <class T>
std::optional<Bounds<T>> BoundsOf(Domain domain, const Place& place) {
    constexpr T Highest = std::numeric_limits<T>::max();
    // Goes through double so that one helper serves every T; a limit beyond the range of T becomes
    // the highest T.
    const auto upTo = [](auto high) { return std::optional(Bounds<T>{T(0), Saturated<T>(static_cast<double>(high))}); };
    switch (domain) {
    case Domain::Any: return std::nullopt;
    case Domain::Count: return Bounds<T>{T(0), Highest};
    case Domain::Seconds: return upTo(LongestPlaySeconds);
    case Domain::Days: return upTo(LongestPlaySeconds / SecondsPerDay);
    case Domain::Level:
        if (const auto top = TopLevel(place)) return upTo(*top);
        return std::nullopt;
    case Domain::PrestigeCount:
        if (const auto top = TopPrestige(place)) return upTo(*top);
        return std::nullopt;
    case Domain::PadPaid:
        // Dereferences place.stage, so this domain may only be given to fields inside a stage's
        // record, where Mend has set it. The price depends on the stage's prestige count as it
        // stands at this moment in the pass.
        if (const auto price = UserUnlockFootholdData::PriceOf(place.StageId(), place.id, place.stage->PrestigeCount()))
            return upTo(*price);
        return std::nullopt;
    case Domain::Stock: return upTo(MostStockOfAFacility);
    case Domain::LyingCash:
        if (const auto most = MostCashLyingAbout(place.StageId())) return upTo(*most);
        return std::nullopt;
    case Domain::FloorPlace: return Bounds<T>{Saturated<T>(-FloorReach), Saturated<T>(FloorReach)};
    }
    return std::nullopt;
}

template <class T>
void MendNumber(T& value, Domain domain, const Place& place) {
    const auto bounds = BoundsOf<T>(domain, place);
    if (!bounds) return;
    // With a top level of 10, a saved 12 becomes 10 and a saved -3 becomes 0; a 7 comes back
    // equal, so it is neither warned about nor written.
    const T mended = std::clamp(value, bounds->low, bounds->high);
    if (mended == value) return;
    SaveMends::Warn("The save held {} in {}, outside its domain: mended to {}", value, place.path, mended);
    value = mended;
}

// Declared ahead because MendEntries and Mend call each other.
template <class T>
void Mend(T& value, const FieldDomain& domain, const Place& place);

template <class T>
void MendEntries(T& map, const FieldDomain& domain, const Place& place) {
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        Place below = place.Below(FormatValue(entry->first));
        if constexpr (std::same_as<typename T::key_type, std::string>) {
            // A record that a later version wrote stays as it was read.
            if (!IsKnownId(domain.keys, entry->first, place.StageId())) continue;
            // A map whose keys come from no table keeps the id and table of the record around it,
            // so its values can still depend on that record.
            if (domain.keys != IdTable::None) {
                below.id = entry->first;
                below.table = domain.keys;
            }
        }
        // The entry gets the field's value domain but not its key table, which describes the keys
        // of this map alone. The value is reached through value(), because the map's iterators
        // give only const access to it.
        Mend(entry.value(), {domain.field, domain.values}, below);
    }
}

template <class T>
void Mend(T& value, const FieldDomain& domain, const Place& place) {
    // The first matching branch wins, so the order matters. A type that fits none is left as it
    // was read.
    if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
        MendNumber(value, domain.values, place);
    } else if constexpr (std::same_as<T, std::unique_ptr<UserStageData>>) {
        // Tested before the general owner branch, because everything below needs the stage.
        // place.id is the map key that MendEntries has just noted.
        Place stage = place;
        stage.stage = value.get();
        stage.stageId = place.id;
        Mend(*value, domain, stage);
    } else if constexpr (Owner<T>) {
        if (value) Mend(*value, domain, place);
    } else if constexpr (Record<T>) {
        // Works on a copy of the entity and hands it back whole through SetEntity.
        auto entity = value.Entity();
        Mend(entity, domain, place);
        value.SetEntity(std::move(entity));
    } else if constexpr (List<T>) {
        for (std::size_t i = 0; i < value.size(); ++i) Mend(value[i], domain, place.Below(std::to_string(i)));
    } else if constexpr (Map<T>) {
        MendEntries(value, domain, place);
    } else if constexpr (Described<T>) {
        // Each field looks up its own domain by name, so the one passed in goes no further than
        // this struct.
        boost::mp11::mp_for_each<Fields<T>>(
            [&](auto field) { Mend(value.*field.pointer, DomainOf<T>(field.name), place.Below(field.name)); });
    }
}

/// The highest of `value` over the stage's rows of the table.
template <class Table>
double HighestOfStage(std::string_view stageId, auto value) {
    // Starting at 0 means that a stage without rows, or with only negative values, gives 0.
    double highest = 0;
    for (const auto& row : Table::Instance())
        if (row.StageId == stageId) highest = std::max(highest, static_cast<double>(value(row)));
    return highest;
}

} // namespace

std::optional<std::int64_t> MostCashLyingAbout(std::string_view stageId) {
    // An upper bound, not an exact sum: the dearest charge and the highest multiplier may come
    // from different rows. A room with charge 50 and tip 10 beats a facility charging 40, so
    // charge is 60; multipliers 1.5 and 2 give 2, and the product starts from 120.
    const double charge =
        std::max(HighestOfStage<RoomInfoTable>(stageId, [](const RoomInfoRow& row) { return row.Charge + row.Tip; }),
                 HighestOfStage<FacilityRoomInfoTable>(stageId, [](const auto& row) { return row.Charge; }));
    // At least 1, so a stage without prestige rows does not bring the product to 0.
    const double multiplier = std::max(1.0, HighestOfStage<PrestigeTable>(stageId, [](const auto& row) {
                                           return std::max(row.ChargeMultiplier, row.TipMultiplier);
                                       }));
    // Without any charge the limit would be 0 and would wipe the saved cash; returning none leaves
    // it alone.
    if (charge <= 0) return std::nullopt;
    // Multiplied as doubles and saturated at the end, so a huge product becomes the highest
    // integer instead of overflowing.
    return Saturated<std::int64_t>(charge * multiplier * MostIncomeBonus * MostChargesASecond * LongestPlaySeconds);
}

void MendDomains(UserMainData& tree) {
    // The root has no domain of its own and an empty path, so its fields are named by their bare
    // keys.
    Mend(tree, {}, {});
}

} // namespace velmora
