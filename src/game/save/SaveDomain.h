#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What each saved field may hold. A record's type says it beside its description, with a `SavedDomains` function that
/// argument-dependent lookup finds:
///
///     constexpr auto SavedDomains(const UnlockFootholdDataEntity*) {
///         return std::array{FieldDomain{"AmountPaid", Domain::PadPaid}};
///     }
///
/// A field that it does not name may hold whatever its type holds. The reader, the pass that brings a read tree into
/// its domains (`UserDataConverter::MendDomains`) and every question whether an id is in the tables read this alone.
namespace velmora {

/// The table whose ids key a map of the save. An entry whose id the table lacks, as a later version writes, stays in
/// the save as it was read, and the game passes over it.
enum class IdTable : std::uint8_t {
    None,
    Stage,
    /// An unlock pad of the stage.
    Pad,
    /// A room of the stage, of any kind.
    Room,
    /// One of a room's stock facilities, "<room>_Facility_<n>".
    StockFacility,
    /// A member of staff of the stage.
    Unit,
    Area,
    IdleEarningsUpgrade,
    Skin,
    Costume,
    DailyMission,
    ShopProduct,
};

enum class Domain : std::uint8_t {
    /// Whatever the type of the field holds.
    Any,
    /// A count or an amount: not below 0.
    Count,
    /// Seconds of play or of a duration: finite, 0 to `LongestPlaySeconds`.
    Seconds,
    /// Days of logging in: 0 to as many days as `LongestPlaySeconds` holds, so that a day more still fits.
    Days,
    /// The level of a room or a member of staff: 0 to the top level of its rows in the table whose ids key its record.
    Level,
    /// A stage's prestige count: 0 to the top of its prestige rows, at most `Consts::MaxPrestigeCount`.
    PrestigeCount,
    /// What has been paid into a pad: 0 to its price at the stage's prestige.
    PadPaid,
    /// A stock facility's amount: 0 to `MostStockOfAFacility`; the facility trims it to its own capacity when it binds.
    Stock,
    /// Cash that lies about in a stack or as a tip: 0 to `MostCashLyingAbout` of its stage.
    LyingCash,
    /// A place on the hotel's floor: finite, and within `FloorReach` of the hotel's origin.
    FloorPlace,
};

/// The domain of one field, and for a map the table whose ids key it.
struct FieldDomain {
    std::string_view field;
    Domain values = Domain::Any;
    IdTable keys = IdTable::None;
};

/// Longer than anybody plays, and far within what a duration holds.
inline constexpr double LongestPlaySeconds = 100.0 * 365 * 24 * 60 * 60;

/// More than any facility's places hold.
inline constexpr int MostStockOfAFacility = 100;

/// Far more charges than reach one stack of bills in a second, and far more than every upgrade and buff together
/// multiply a charge by.
inline constexpr double MostChargesASecond = 10;
inline constexpr double MostIncomeBonus = 10;

/// More than a stack of bills or a tip of the stage can ever hold: its highest charge and tip of a room at its top
/// prestige, with `MostIncomeBonus`, `MostChargesASecond` for `LongestPlaySeconds` on end. None for a stage without
/// rows.
std::optional<std::int64_t> MostCashLyingAbout(std::string_view stageId);

/// Every hotel's floor lies within this distance of its origin, along either axis.
inline constexpr float FloorReach = 200;

/// The domain that the type `T` gives its field `name`.
template <class T>
constexpr FieldDomain DomainOf(std::string_view name) {
    if constexpr (requires(const T* record) { SavedDomains(record); }) {
        for (const FieldDomain& domain : SavedDomains(static_cast<const T*>(nullptr)))
            if (domain.field == name) return domain;
    }
    return {name};
}

class UserMainData;

/// Brings every value of a tree that has just been read into its field's domain, with a warning that names its key
/// path, so that nothing after the load meets a value that this game could not have written. Passes over the records
/// whose ids the tables lack, which stay as they were read. Before `UserMainData::Init`.
void MendDomains(UserMainData& tree);

/// Whether the table has a row of the id; ids compare exactly. A table of a stage's rows is asked for that stage's.
bool IsKnownId(IdTable table, std::string_view id, std::string_view stageId = {});

} // namespace velmora
