/*
 * Keeps the progress of one stage: its rooms, staff, pads, areas, loose bills and idle earnings.
 * Records are made on first request, bound to the stage through `Init`, and found again by id,
 * while the lists handed out pass over ids that the tables lack. Idle earnings are settled against
 * the server clock, from a time stamp that moves with each settlement. A prestige moves the
 * cleared fields into a retired copy, opens the first room anew and then announces the copy.
 */
#include "game/save/UserStageData.h"

#include "engine/core/Log.h"
#include "game/foundation/ServerTime.h"
#include "game/progression/IdleEarningsStatCalculator.h"
#include "game/progression/StatSystem.h"
#include "game/save/SaveMends.h"
#include "game/save/UserMainData.h"
#include "game/tables/AreaTable.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/IdleEarningsUpgradeTable.h"
#include "game/tables/RoomTable.h"
#include "game/tables/StageInfoTable.h"
#include "game/tables/UnitTable.h"

#include <cmath>

#include <boost/mp11.hpp>
#include <fmt/format.h>

namespace velmora {
namespace {

// Looks up without creating: a miss gives null and leaves the map as it was.
template <class T>
T* Find(const SavedMap<std::unique_ptr<T>>& records, std::string_view id) {
    const auto found = records.find(id);
    return found != records.end() ? found->second.get() : nullptr;
}

/// A record whose id the tables lack, as a later version may have written, stays in the save as it is, and the game
/// passes over it.
template <class T, class List>
void AppendKnown(const SavedMap<std::unique_ptr<T>>& records, const auto& isKnown, List& list) {
    for (const auto& [id, record] : records)
        if (isKnown(id)) list.push_back(record.get());
}

// Tells the maps that own records from the plain fields, so `ForEachRecordMap` finds them by type
// and needs no list of names.
template <class T>
constexpr bool IsRecordMap = false;
template <class T>
constexpr bool IsRecordMap<SavedMap<std::unique_ptr<T>>> = true;

/// Whether the member pointer `Field` is one of `Named`, which may point to members of other types.
template <auto Field, auto... Named>
constexpr bool IsOneOf() {
    // Pointers to members of different types cannot be compared, so the type is tested first and
    // `if constexpr` drops the comparison where it would not compile.
    return ([] {
        if constexpr (std::is_same_v<decltype(Field), decltype(Named)>)
            return Field == Named;
        else
            return false;
    }() || ...);
}

/// Calls `visit` with the description of each saved field of the stage, in the order of the save.
template <class Visitor>
void ForEachSavedField(Visitor visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<UserStageData, boost::describe::mod_any_access>>(visit);
}

} // namespace

// Whatever is absent from this list is moved to the retired copy and reset by a prestige, so a new
// saved field is cleared unless it is named here.
template <auto Field>
constexpr bool UserStageData::IsKeptByPrestige() {
    return IsOneOf<Field, &UserStageData::stageId, &UserStageData::isUnlock, &UserStageData::isNew,
                   &UserStageData::userStageLevelData, &UserStageData::userCurrencyData,
                   &UserStageData::lastStageEnteredTimeTicks, &UserStageData::lastRoomServiceFulfilledTimeTicks,
                   &UserStageData::idleEarningsUpgraded, &UserStageData::savedIdleEarnings,
                   &UserStageData::lastIdleEarningsCalculatedTime, &UserStageData::totalUnlockCount,
                   &UserStageData::playtimeSec>();
}

template <class Visitor>
void UserStageData::ForEachRecordMap(Visitor visit) {
    ForEachSavedField([&](auto field) {
        auto& value = this->*decltype(field)::pointer;
        if constexpr (IsRecordMap<std::remove_cvref_t<decltype(value)>>) visit(value);
    });
}

// The map owns the record on the heap, so the reference holds while other records are added. A new
// record gets its id and its stage before it is returned, because it reaches the save through that
// stage; one that exists is returned untouched.
template <class T>
T& UserStageData::GetOrCreate(Records<T>& records, std::string_view id) {
    std::unique_ptr<T>& record = EntryOf(records, id);
    if (record) return *record;

    record = std::make_unique<T>();
    record->SetId(id);
    record->Init(this);
    // Merely looking at a foothold is no reason to write the save.
    if (!std::is_same_v<T, UserUnlockFootholdData>) MarkDirty();
    return *record;
}

void UserStageData::Init(UserDataRoot* root) {
    UserRecord::Init(root);
    userStageLevelData.Init(this);
    userCurrencyData.Init(this);
    ForEachRecordMap([this](const auto& records) {
        for (const auto& [id, record] : records) {
            // The map's key decides: it replaces whatever id the record itself holds.
            record->SetId(id);
            record->Init(this);
        }
    });
}

void UserStageData::MendValues() {
    if (std::erase_if(looseBills, [](const LooseBill& bill) { return bill.Amount <= 0; }) > 0)
        SaveMends::Warn("The save held bills of no worth on the floor of {}: dropped", stageId);
    // An id only tells the bills of one run apart, so two of a damaged save must not share one.
    std::vector<int> ids;
    for (const LooseBill& bill : looseBills) ids.push_back(bill.Id);
    // `adjacent_find` sees only neighbours, so equal ids must first be brought together. Only the
    // copy is sorted, and the bills keep their order.
    std::ranges::sort(ids);
    if (std::ranges::adjacent_find(ids) != ids.end())
        SaveMends::Warn("The save held two bills under one id on the floor of {}: numbered afresh", stageId);
    // Runs whether or not an id was repeated, after the worthless bills are gone, so the ids run
    // from 1 without gaps. Bills numbered 4, 9 and 9 become 1, 2 and 3, and `AddLooseBill` goes on
    // with 4.
    for (std::size_t i = 0; i < looseBills.size(); ++i) looseBills[i].Id = static_cast<int>(i) + 1;
    MendPadsOfWhatIsOpen();
}

// Whether the thing that the pad opens is open already. A room or unit must have at least the
// level of the linked row: a pad for level 3 is reached at level 3 or 4, but not at 2. A missing
// record counts as level 0, and a missing row as not reached.
bool UserStageData::IsReachedAsRead(const FootholdRow& pad) const {
    const auto levelOf = [](const auto* record) { return record ? record->Level() : 0; };
    switch (pad.FootholdType) {
    case FootholdType::Room: {
        const RoomRow* row = RoomTable::Instance().FindRow(pad.LinkedId);
        return row && levelOf(TryGetRoomData(row->RoomId)) >= row->Level;
    }
    case FootholdType::Unit: {
        const UnitRow* row = UnitTable::Instance().FindRow(pad.LinkedId);
        return row && levelOf(Find(userUnitDatas, row->UnitId)) >= row->Level;
    }
    case FootholdType::Area: {
        const AreaRow* row = AreaTable::Instance().FindRow(pad.LinkedId);
        return row && ValueOf(areasUnlocked, row->AreaId);
    }
    // Pads of other types therefore never enter the list of those to mend.
    default: return false;
    }
}

namespace {

/// The pad that opens the stage's area, if one does.
const FootholdRow* PadOfArea(std::string_view stageId, std::string_view areaId) {
    for (const FootholdRow* pad : FootholdTable::Instance().GetDatasByStageId(stageId)) {
        if (pad->FootholdType != FootholdType::Area) continue;
        const AreaRow* row = AreaTable::Instance().FindRow(pad->LinkedId);
        if (row && row->AreaId == areaId) return pad;
    }
    return nullptr;
}

} // namespace

/// What is open was paid for: a pad that opens it and whose record is missing or short, as a hand or a prestige count
/// that a later version raised leaves, counts as paid, so that nobody pays for it twice and no cash comes from the
/// difference. So does the pad of the area in which it lies: the rooms, the counter and the staff take what is open as
/// open, and its guests and staff could not reach it through an area that stays shut.
void UserStageData::MendPadsOfWhatIsOpen() {
    std::vector<const FootholdRow*> open;
    for (const FootholdRow* pad : FootholdTable::Instance().GetDatasByStageId(stageId))
        if (IsReachedAsRead(*pad)) open.push_back(pad);
    // Goes by index because the body appends to the list, which could invalidate iterators.
    // Appended pads are visited too, so an area that itself lies behind another area brings in
    // that one's pad as well. The `find` keeps a pad from entering twice, which also makes the
    // walk end.
    for (std::size_t i = 0; i < open.size(); ++i) {
        const FootholdRow* area = PadOfArea(stageId, open[i]->AreaName);
        if (area && std::ranges::find(open, area) == open.end()) open.push_back(area);
    }
    for (const FootholdRow* pad : open) MendPaidInFull(*pad);
}

// Measures against the price at the present prestige count and only ever raises a payment. At a
// price of 500, a record of 200 or no record becomes 500, while 500 or 700 stays as it is. A pad
// without a price is left alone.
void UserStageData::MendPaidInFull(const FootholdRow& pad) {
    const auto price = UserUnlockFootholdData::PriceOf(stageId, pad.FootholdId, userStageLevelData.PrestigeCount());
    const auto record = userUnlockFootholdDatas.find(pad.FootholdId);
    const std::int64_t paid = record != userUnlockFootholdDatas.end() ? record->second->AmountPaid() : 0;
    if (!price || paid >= *price) return;

    SaveMends::Warn("The save held {} paid into {} of {}, which opens what is open: mended to its price {}", paid,
                    pad.FootholdId, stageId, *price);
    std::unique_ptr<UserUnlockFootholdData>& mended = EntryOf(userUnlockFootholdDatas, pad.FootholdId);
    if (!mended) mended = std::make_unique<UserUnlockFootholdData>();
    mended->SetEntity({.Id = pad.FootholdId, .AmountPaid = *price});
}

// Needs `Init` to have run, since both steps mark the save dirty through the root.
void UserStageData::SetupAfterInit() {
    SetUpFirstRoom();
    UpdateLastStageEnteredTime();
}

void UserStageData::SetUpFirstRoom() {
    UserGuestRoomData& room = GetOrCreateGuestRoomData(Consts::DefaultRoomId, GuestRoomCategory);
    // `SetLevel` rather than `LevelUp`, so the room opens without a level signal and without
    // advancing a daily mission. The level comes before the design because setting the design
    // settles the idle earnings, and the room's row is found by both.
    room.SetLevel(1);
    room.SetRoomDesignType(GuestRoomDesignType::NormalA);
}

void UserStageData::SetDirty(bool isDirty) {
    Main().SetDirty(isDirty);
}

// Clearing the earnings also stamps the time, so nothing accrues for the time before the unlock.
// While `isNew` stays set, `UpdateIdleEarnings` keeps clearing instead of adding.
void UserStageData::UnlockStage() {
    isUnlock = true;
    isNew = true;
    ClearSavedIdleEarnings();
}

int UserStageData::AddLooseBill(float x, float y, std::int64_t amount) {
    // One above the highest id on the floor: 2 and 7 give 8, and an empty floor starts at 1. The
    // id of a bill that was removed can thus be given out again.
    const int id = looseBills.empty() ? 1 : std::ranges::max(looseBills, {}, &LooseBill::Id).Id + 1;
    looseBills.push_back({.Id = id, .X = x, .Y = y, .Amount = amount});
    MarkDirty();
    return id;
}

// An unknown id changes nothing and does not mark the save dirty.
void UserStageData::RemoveLooseBill(int id) {
    if (std::erase_if(looseBills, [id](const LooseBill& bill) { return bill.Id == id; }) > 0) MarkDirty();
}

// Merges each bill into the first kept bill within `distance`, which keeps its own id and place.
// With a distance of 1 and bills at x 0, 0.8 and 1.6 on one line, the second joins the first, but
// the third is measured from 0 and stays apart. The result therefore depends on the order of the
// list.
void UserStageData::GatherLooseBills(float distance) {
    std::vector<LooseBill> gathered;
    for (const LooseBill& bill : looseBills) {
        const auto near = std::ranges::find_if(
            gathered, [&](const LooseBill& kept) { return std::hypot(kept.X - bill.X, kept.Y - bill.Y) <= distance; });
        // Two that together would pass the top of the range stay apart.
        std::int64_t sum = 0;
        // The end test must come first, as `near` points at no bill without a neighbour. The
        // overflow check also leaves the total in `sum` for the branch below.
        if (near == gathered.end() || __builtin_add_overflow(near->Amount, bill.Amount, &sum))
            gathered.push_back(bill);
        else
            near->Amount = sum;
    }
    looseBills = std::move(gathered);
}

// Splits the stage in two: this object goes on as the saved stage, and a copy owned by `_retired`
// takes the run that ended. Only the owning pointers of the cleared maps move, so their records
// keep their addresses and pointers to them stay valid while the copy lives.
void UserStageData::ClearForPrestige() {
    UserStageData& retired = *_retired.emplace_back(std::make_unique<UserStageData>());
    retired._saved = this;
    ForEachSavedField([&](auto field) {
        constexpr auto pointer = decltype(field)::pointer;
        auto& value = this->*pointer;
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (!IsKeptByPrestige<pointer>()) {
            static_assert(std::is_move_assignable_v<Value>, "A prestige moves what it clears to the retired copy");
            retired.*pointer = std::exchange(value, Value{});
        } else if constexpr (std::is_copy_assignable_v<Value>) {
            // The copy needs plain values such as the stage id for its own lookups in the tables.
            retired.*pointer = value;
        }
        // A kept record stays the saved stage's alone, and the copy reaches it through `Saved`.
    });
    // The records that it took along now reach the copy as their stage.
    retired.Init(&Main());
    // Must follow the clearing, or the new room would go along to the retired copy, and precede
    // the signal, so that listeners find the saved stage already open.
    SetUpFirstRoom();
    OnRetired.Emit(retired);
}

UserGuestRoomData& UserStageData::GetOrCreateGuestRoomData(std::string_view id, std::string_view category) {
    auto& room = GetOrCreate(userGuestRoomDatas, id);
    // Set on each call and not just at creation, because a room read from the save has no category
    // yet, and both the facility's row lookup and the search by category depend on it.
    room.SetRoomCategory(category);
    return room;
}

UserFacilityRoomData& UserStageData::GetOrCreateFacilityRoomData(std::string_view id, std::string_view category) {
    auto& room = GetOrCreate(userFacilityRoomDatas, id);
    room.SetRoomCategory(category);
    return room;
}

UserRestrictedRoomData& UserStageData::GetOrCreateRestrictedRoomData(std::string_view id, std::string_view category) {
    auto& room = GetOrCreate(userRestrictedRoomDatas, id);
    room.SetRoomCategory(category);
    return room;
}

UserGuestRoomData* UserStageData::TryGetGuestRoomData(std::string_view id) const {
    return Find(userGuestRoomDatas, id);
}

UserFacilityRoomData* UserStageData::TryGetFacilityRoomData(std::string_view id) const {
    return Find(userFacilityRoomDatas, id);
}

UserRestrictedRoomData* UserStageData::TryGetRestrictedRoomData(std::string_view id) const {
    return Find(userRestrictedRoomDatas, id);
}

// An id that more than one map holds resolves to the first in this order: guest, facility,
// restricted. Null means that none has it.
IUserRoomDataBase* UserStageData::TryGetRoomData(std::string_view id) const {
    if (auto* room = TryGetGuestRoomData(id)) return room;
    if (auto* room = TryGetFacilityRoomData(id)) return room;
    return TryGetRestrictedRoomData(id);
}

bool UserStageData::IsKnown(IdTable table, std::string_view id) const {
    return IsKnownId(table, id, stageId);
}

// The pointers are borrowed from the stage. After a prestige, a list taken earlier refers to the
// rooms of the retired copy, so it has to be fetched again for the new run.
std::vector<IUserRoomDataBase*> UserStageData::GetRoomDataList() const {
    std::vector<IUserRoomDataBase*> rooms;
    const auto isKnown = [this](std::string_view id) { return IsKnown(IdTable::Room, id); };
    AppendKnown(userGuestRoomDatas, isKnown, rooms);
    AppendKnown(userFacilityRoomDatas, isKnown, rooms);
    AppendKnown(userRestrictedRoomDatas, isKnown, rooms);
    return rooms;
}

std::vector<UserFacilityRoomData*> UserStageData::GetFacilityRoomDatas() const {
    std::vector<UserFacilityRoomData*> rooms;
    AppendKnown(
        userFacilityRoomDatas, [this](std::string_view id) { return IsKnown(IdTable::Room, id); }, rooms);
    return rooms;
}

std::vector<UserFacilityRoomData*> UserStageData::GetUnlockedFacilityRoomDatasByType(std::string_view category) const {
    auto rooms = GetFacilityRoomDatas();
    std::erase_if(rooms, [&](const auto* room) {
        // Level 0 is a locked room. The test for an empty category keeps an empty argument from
        // matching rooms that are not bound yet.
        return room->Level() <= 0 || room->RoomCategory().empty() || room->RoomCategory() != category;
    });
    return rooms;
}

bool UserStageData::IsAnyUnlockedFacilityRoom(std::string_view category) const {
    return !GetUnlockedFacilityRoomDatasByType(category).empty();
}

UserUnlockFootholdData& UserStageData::GetUnlockFootholdDataById(std::string_view id) {
    return GetOrCreate(userUnlockFootholdDatas, id);
}

std::vector<UserUnlockFootholdData*> UserStageData::GetUnlockFootholdDataList() const {
    std::vector<UserUnlockFootholdData*> pads;
    AppendKnown(
        userUnlockFootholdDatas, [this](std::string_view id) { return IsKnown(IdTable::Pad, id); }, pads);
    return pads;
}

UserUnitData& UserStageData::GetOrCreateUnitData(std::string_view id, std::string_view category) {
    auto& unit = GetOrCreate(userUnitDatas, id);
    unit.SetUnitCategory(category);
    return unit;
}

// Tells a unit without a record, which gives an empty result, from one whose record stands at
// level 0.
std::optional<int> UserStageData::TryGetUnitLevel(std::string_view id) const {
    const UserUnitData* unit = Find(userUnitDatas, id);
    return unit ? std::optional(unit->Level()) : std::nullopt;
}

int UserStageData::GetUnlockedUnitCount(std::string_view category) const {
    std::vector<UserUnitData*> units;
    AppendKnown(
        userUnitDatas, [this](std::string_view id) { return IsKnown(IdTable::Unit, id); }, units);
    return static_cast<int>(std::ranges::count_if(units, [&](const auto* unit) {
        return unit->Level() > 0 && !unit->UnitCategory().empty() && unit->UnitCategory() == category;
    }));
}

// For room `A` and index 2 this gives `A_Facility_2`. The states are stored under this id, so
// another format would no longer find those already there.
std::string UserStageData::GetStockFacilityStateDataId(std::string_view roomId, int index) {
    return fmt::format("{}_Facility_{}", roomId, index);
}

UserStockFacilityStateData& UserStageData::GetOrCreateStockFacilityStateData(std::string_view roomId, int index) {
    return GetOrCreate(userStockFacilityStateDatas, GetStockFacilityStateDataId(roomId, index));
}

void UserStageData::UnlockArea(std::string_view id) {
    // `exchange` sets the flag and hands back the old one, so opening an area a second time
    // neither marks the save dirty nor advances the mission.
    if (std::exchange(EntryOf(areasUnlocked, id), true)) return;
    MarkDirty();
    Main().GetFromMain<UserQuestData>().AddAchieved(DailyMissionType::ReachNewArea);
}

void UserStageData::SetRoomServiceAvailable(bool isAvailable) {
    if (std::exchange(isRoomServiceAvailable, isAvailable) != isAvailable) MarkDirty();
}

void UserStageData::UpdateRoomServiceFulfilledTimeTicks() {
    lastRoomServiceFulfilledTimeTicks.Ticks = ServerTime::Now().Ticks();
    MarkDirty();
}

void UserStageData::UpdateLastStageEnteredTime() {
    lastStageEnteredTimeTicks.Ticks = ServerTime::Now().Ticks();
    MarkDirty();
}

std::int64_t UserStageData::IdleEarningsPerHour() const {
    return StatSystem::GetValueToLong(StatType::IdleEarnings, IdleEarningsStatParam{this});
}

// The stage's own limit plus what its upgrades add; `UpdateIdleEarnings` caps the savings at this
// sum.
float UserStageData::MaxIdleEarnings() const {
    return static_cast<float>(StageInfoTable::Instance().GetDataById(stageId).MaxIdleEarnings +
                              IdleEarningsStatCalculator::GetIdleEarningsUpgradeAddition(*this));
}

// Adds what has accrued since the last stamp, up to the maximum. A locked stage is left untouched,
// and a new one is held at 0 with its stamp moved to the present.
void UserStageData::UpdateIdleEarnings() {
    if (!isUnlock) return;
    if (isNew) return ClearSavedIdleEarnings();

    const DateTime now = ServerTime::Now();
    const double elapsedSeconds = (now - DateTime(lastIdleEarningsCalculatedTime.Ticks)).TotalSeconds();
    // The last update lies in the future when the clock has been put back.
    if (elapsedSeconds >= 0) {
        // Only whole units are added: 90 seconds at 605 an hour come to 15.125, which adds 15.
        // With 990 saved and a maximum of 1000, the result is 1000.
        const double addition = std::trunc(elapsedSeconds / 3600 * static_cast<double>(IdleEarningsPerHour()));
        savedIdleEarnings = std::min(savedIdleEarnings + static_cast<float>(addition), MaxIdleEarnings());
    }
    // Moves even when nothing was added because the clock went back, so that the next update
    // measures from the present clock and not from a stamp in the future.
    lastIdleEarningsCalculatedTime.Ticks = now.Ticks();
    MarkDirty();
}

// The stamp has to move together with the amount, or the next update would pay again for the time
// just cleared.
void UserStageData::ClearSavedIdleEarnings() {
    savedIdleEarnings = 0;
    lastIdleEarningsCalculatedTime.Ticks = ServerTime::Now().Ticks();
    MarkDirty();
}

// A name without a row for this stage is ignored. The flag is set before the update, so the
// settlement runs with the upgrade in place.
void UserStageData::SetUpgradedIdleEarningsAddition(std::string_view upgradeName) {
    if (!IdleEarningsUpgradeTable::Instance().GetDataByStageIdAndUpgradeName(stageId, upgradeName)) return;
    EntryOf(idleEarningsUpgraded, upgradeName) = true;
    MarkDirty();
    UpdateIdleEarnings();
}

} // namespace velmora
