#pragma once

#include "game/save/SaveDomain.h"
#include "game/save/TimeStamp.h"
#include "game/save/UserCurrencyData.h"
#include "game/save/UserRoomData.h"
#include "game/save/UserStageLevelData.h"
#include "game/save/UserStockFacilityStateData.h"
#include "game/save/UserUnitData.h"
#include "game/save/UserUnlockFootholdData.h"

namespace velmora {

struct FootholdRow;

/// A bill that lies on the floor, or is on its way there, until the player catches it.
struct LooseBill {
    int Id = 0;
    float X = 0;
    float Y = 0;
    std::int64_t Amount = 0;
};
BOOST_DESCRIBE_STRUCT(LooseBill, (), (Id, X, Y, Amount))

constexpr auto SavedDomains(const LooseBill*) {
    return std::array{FieldDomain{"X", Domain::FloorPlace}, FieldDomain{"Y", Domain::FloorPlace},
                      FieldDomain{"Amount", Domain::LyingCash}};
}

/// The saved state of one hotel. A category is given as the name of its tag.
class UserStageData : public UserDataRoot {
public:
    void Init(UserDataRoot* root) override;

    /// Brings what only a damaged save holds, beyond the domains of its fields, back to what the game can run, with a
    /// warning for each. For the save reader, before `Init`.
    void MendValues();

    /// Opens the first room of a stage that has just been created.
    void SetupAfterInit();

    /// A stage keeps no mark of its own: this is the main record's.
    void SetDirty(bool isDirty) override;

    /// The stage's `UserStageLevelData` or its `UserCurrencyData`. A retired copy gives the saved stage's, since a
    /// prestige keeps them.
    template <class T>
    T& GetFromStage() {
        UserStageData& saved = Saved();
        return std::get<T&>(std::tie(saved.userStageLevelData, saved.userCurrencyData));
    }

    const std::string& StageId() const { return stageId; }
    void SetId(std::string_view id) { stageId = id; }
    bool IsUnlock() const { return isUnlock; }
    void UnlockStage();

    /// A stage is new from its unlock until it is first played.
    bool IsNew() const { return isNew; }
    void SetIsNew(bool value) { isNew = value; }

    /// Takes the hotel back to its first room. Every saved field goes to a retired copy, which is announced by
    /// `OnRetired` and is never saved, and starts again from its default unless a prestige keeps it
    /// (`IsKeptByPrestige`). The copy shares the kept level and cash with this stage, and has a copy of the other kept
    /// fields: the id, the unlock flags, the time stamps, the idle earnings, the play time and the unlock count.
    void ClearForPrestige();

    /// The scene that is still showing the hotel as it was before a prestige moves over to the retired copy, so that
    /// nothing it does in its last frames lands in the cleared hotel.
    Signal<UserStageData&> OnRetired;

    UserGuestRoomData& GetOrCreateGuestRoomData(std::string_view id, std::string_view category);
    UserFacilityRoomData& GetOrCreateFacilityRoomData(std::string_view id, std::string_view category);
    UserRestrictedRoomData& GetOrCreateRestrictedRoomData(std::string_view id, std::string_view category);

    /// Null when there is no such record.
    UserGuestRoomData* TryGetGuestRoomData(std::string_view id) const;
    UserFacilityRoomData* TryGetFacilityRoomData(std::string_view id) const;
    UserRestrictedRoomData* TryGetRestrictedRoomData(std::string_view id) const;
    IUserRoomDataBase* TryGetRoomData(std::string_view id) const;

    // What walks the records walks only those whose ids the tables know.

    /// Guest rooms, then facility rooms, then staff-only rooms.
    std::vector<IUserRoomDataBase*> GetRoomDataList() const;
    std::vector<UserFacilityRoomData*> GetFacilityRoomDatas() const;
    std::vector<UserFacilityRoomData*> GetUnlockedFacilityRoomDatasByType(std::string_view category) const;
    bool IsAnyUnlockedFacilityRoom(std::string_view category) const;

    /// Creates the record when it is missing.
    UserUnlockFootholdData& GetUnlockFootholdDataById(std::string_view id);
    /// Those whose ids the tables know.
    std::vector<UserUnlockFootholdData*> GetUnlockFootholdDataList() const;

    UserUnitData& GetOrCreateUnitData(std::string_view id, std::string_view category);
    std::optional<int> TryGetUnitLevel(std::string_view id) const;
    int GetUnlockedUnitCount(std::string_view category) const;

    static std::string GetStockFacilityStateDataId(std::string_view roomId, int index);
    UserStockFacilityStateData& GetOrCreateStockFacilityStateData(std::string_view roomId, int index);

    std::int64_t GetBillStackAmountById(std::string_view id) const { return ValueOf(userBillStackAmounts, id); }
    const SavedMap<std::int64_t>& BillStackAmounts() const { return userBillStackAmounts; }
    void SetBillStackAmount(std::string_view id, std::int64_t amount) { EntryOf(userBillStackAmounts, id) = amount; }

    /// Like the stacks' bills, these go out with the stamp. Gives the bill's id.
    int AddLooseBill(float x, float y, std::int64_t amount);
    void RemoveLooseBill(int id);
    const std::vector<LooseBill>& LooseBills() const { return looseBills; }
    /// Puts each loose bill that lies within `distance` of an earlier one into that one, so that tips left at the same
    /// place over many runs come back as one bill.
    void GatherLooseBills(float distance);

    bool IsAreaUnlocked(std::string_view id) { return EntryOf(areasUnlocked, id); }
    void UnlockArea(std::string_view id);

    bool IsRoomServiceAvailable() const { return isRoomServiceAvailable; }
    void SetRoomServiceAvailable(bool isAvailable);
    std::int64_t LastRoomServiceFulfilledTimeTicks() const { return lastRoomServiceFulfilledTimeTicks.Ticks; }
    void UpdateRoomServiceFulfilledTimeTicks();

    std::int64_t LastStageEnteredTimeTicks() const { return lastStageEnteredTimeTicks.Ticks; }
    void UpdateLastStageEnteredTime();
    double PlaytimeSec() const { return playtimeSec; }
    /// Stops at the end of its domain.
    void AddPlaytimeSec(float delta) {
        Saved().playtimeSec = std::min(Saved().playtimeSec + delta, LongestPlaySeconds);
    }
    std::int64_t TotalUnlockCount() const { return totalUnlockCount; }
    void AddTotalUnlockCount(int unlockCount) { totalUnlockCount += unlockCount; }

    /// The idle earnings grow only in `UpdateIdleEarnings`, by the time since its last call, up to the cap.
    float SavedIdleEarnings() const { return savedIdleEarnings; }
    std::int64_t LastIdleEarningsCalculatedTime() const { return lastIdleEarningsCalculatedTime.Ticks; }
    std::int64_t IdleEarningsPerHour() const;
    float MaxIdleEarnings() const;
    void UpdateIdleEarnings();
    void ClearSavedIdleEarnings();

    const SavedMap<bool>& IdleEarningsUpgraded() const { return idleEarningsUpgraded; }

    /// Ignored for a name that is not one of this stage's upgrades. Takes no price.
    void SetUpgradedIdleEarningsAddition(std::string_view upgradeName);

    int PrestigeCount() const { return Saved().userStageLevelData.PrestigeCount(); }

private:
    template <class T>
    using Records = SavedMap<std::unique_ptr<T>>;

    template <class T>
    T& GetOrCreate(Records<T>& records, std::string_view id);

    template <class Visitor>
    void ForEachRecordMap(Visitor visit);

    void SetUpFirstRoom();
    bool IsKnown(IdTable table, std::string_view id) const;
    /// Whether the records as read show open what the pad opens.
    bool IsReachedAsRead(const FootholdRow& pad) const;
    void MendPadsOfWhatIsOpen();
    /// With a warning, when the pad's record is missing or short of its price.
    void MendPaidInFull(const FootholdRow& pad);

    /// Whether a prestige keeps the saved field of this member pointer. A field added to the stage is cleared unless
    /// it is named here.
    template <auto Field>
    static constexpr bool IsKeptByPrestige();

    /// The stage that is saved: this one, or the one that a retired copy came out of.
    UserStageData& Saved() { return _saved ? *_saved : *this; }
    const UserStageData& Saved() const { return _saved ? *_saved : *this; }

    std::string stageId;
    bool isUnlock = false;
    bool isNew = false;
    UserStageLevelData userStageLevelData;
    UserCurrencyData userCurrencyData;
    Records<UserGuestRoomData> userGuestRoomDatas;
    Records<UserFacilityRoomData> userFacilityRoomDatas;
    Records<UserRestrictedRoomData> userRestrictedRoomDatas;
    Records<UserUnlockFootholdData> userUnlockFootholdDatas;
    Records<UserStockFacilityStateData> userStockFacilityStateDatas;
    Records<UserUnitData> userUnitDatas;
    SavedMap<std::int64_t> userBillStackAmounts;
    std::vector<LooseBill> looseBills;
    SavedMap<bool> areasUnlocked;
    TimeStamp lastStageEnteredTimeTicks;
    TimeStamp lastRoomServiceFulfilledTimeTicks;
    SavedMap<bool> idleEarningsUpgraded;
    float savedIdleEarnings = 0;
    TimeStamp lastIdleEarningsCalculatedTime;
    bool isRoomServiceAvailable = false;
    std::int64_t totalUnlockCount = 0;
    double playtimeSec = 0;

    /// What each prestige took out of the save. No record is freed during a run.
    std::vector<std::unique_ptr<UserStageData>> _retired;
    /// Set on a retired copy only.
    UserStageData* _saved = nullptr;

    friend constexpr auto SavedDomains(const UserStageData*) {
        return std::array{FieldDomain{"userGuestRoomDatas", Domain::Any, IdTable::Room},
                          FieldDomain{"userFacilityRoomDatas", Domain::Any, IdTable::Room},
                          FieldDomain{"userRestrictedRoomDatas", Domain::Any, IdTable::Room},
                          FieldDomain{"userUnlockFootholdDatas", Domain::Any, IdTable::Pad},
                          FieldDomain{"userStockFacilityStateDatas", Domain::Any, IdTable::StockFacility},
                          FieldDomain{"userUnitDatas", Domain::Any, IdTable::Unit},
                          FieldDomain{"userBillStackAmounts", Domain::LyingCash},
                          FieldDomain{"areasUnlocked", Domain::Any, IdTable::Area},
                          FieldDomain{"idleEarningsUpgraded", Domain::Any, IdTable::IdleEarningsUpgrade},
                          FieldDomain{"savedIdleEarnings", Domain::Count},
                          FieldDomain{"totalUnlockCount", Domain::Count},
                          FieldDomain{"playtimeSec", Domain::Seconds}};
    }

    BOOST_DESCRIBE_CLASS(UserStageData, (), (), (),
                         (stageId, isUnlock, isNew, userStageLevelData, userCurrencyData, userGuestRoomDatas,
                          userFacilityRoomDatas, userRestrictedRoomDatas, userUnlockFootholdDatas,
                          userStockFacilityStateDatas, userUnitDatas, userBillStackAmounts, looseBills, areasUnlocked,
                          lastStageEnteredTimeTicks, lastRoomServiceFulfilledTimeTicks, idleEarningsUpgraded,
                          savedIdleEarnings, lastIdleEarningsCalculatedTime, isRoomServiceAvailable, totalUnlockCount,
                          playtimeSec))
};

} // namespace velmora
