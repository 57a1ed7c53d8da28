#pragma once

#include "game/foundation/Singleton.h"
#include "game/save/RewardResult.h"
#include "game/stage/StageDrivenBehavior.h"

namespace velmora {

class AutoStageWallBuilder;
class GuestRoom;
class RoomServiceItemRack;
class UnlockFoothold;
class UserStageData;
class VipFoothold;
class VipUnit;

/// The director of one hotel, at the root of its scene. It binds and indexes the hotel's objects (Stage.cpp), runs the
/// level-ups and the room service (StageLevelUp.cpp), and brings the offers and daily rewards (StageOffers.cpp).
///
/// Start-up goes in two steps. Every object wakes, and the stage wakes last and binds each to its save record
/// (`OnInit`, then `OnInitComplete`). Every object then starts, in an order that nothing may count on: an open room
/// takes up its saved state, a locked one hides itself, and staff of an earlier session come back to work. So whoever
/// takes staff over connects to them in `OnInitComplete`, and whether a room is open is asked of the room
/// (`RoomBase::IsOpen`, from its record), never told by whether it is shown.
class Stage : public SingletonComponent<Stage> {
public:
    const std::string& StageId() const { return _stageId; }
    /// The save record that the stage was bound to when it woke; after a prestige, the retired copy of it.
    UserStageData& Record() const { return *_record; }
    /// False until the start routine has ended.
    bool IsInitCompleted() const { return _isInitCompleted; }
    AutoStageWallBuilder& WallBuilder() const { return *autoStageWallBuilder; }

    /// The objects of exactly that kind, in the order of the hierarchy. Those made during play are not indexed.
    template <class T>
    std::vector<Ref<T>> GetAllStageDrivenList() const {
        std::vector<Ref<T>> found;
        for (const auto& entry : EntriesOf(typeid(T))) found.emplace_back(static_cast<T*>(entry.object.Get()));
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllStageDrivenListIncludeSubclass() const {
        std::vector<Ref<T>> found;
        for (const auto& object : _stageDrivenBehaviors)
            if (T* match = dynamic_cast<T*>(object.Get())) found.emplace_back(match);
        return found;
    }

    /// The first object of exactly that kind and id; without an id, the one of a kind that has none.
    template <class T>
    Ref<T> TryGetStageDriven(std::string_view id = {}) const {
        for (const auto& entry : EntriesOf(typeid(T)))
            if (entry.id == id) return static_cast<T*>(entry.object.Get());
        return {};
    }

    /// The pads that are on offer.
    std::vector<Ref<UnlockFoothold>> GetUnlockableFootholds() const;
    Ref<UnlockFoothold> GetFirstOrDefaultUnlockableFoothold() const;
    Ref<UnlockFoothold> GetLastOrDefaultUnlockableFoothold() const;

    /// Dresses the player and the staff in what is equipped.
    void UpdateAvatars();

    /// One request waits at a time.
    bool IsWaitingRoomService() const { return _isWaitingRoomService; }
    void RequestRoomService(Ref<GuestRoom> room, Ref<RoomServiceItemRack> itemRack);
    void FulfillRoomService(Ref<GuestRoom> room, Ref<RoomServiceItemRack> itemRack);
    void CancelRoomService(Ref<GuestRoom> room, Ref<RoomServiceItemRack> itemRack);

    /// The VIP who is in the hotel or on the way.
    const Ref<VipUnit>& InvitedVipUnit() const { return _invitedVipUnit; }
    Tag VipRoomId() const;
    /// Does nothing unless a VIP is waiting for the invitation.
    void OpenVipPopup();

    int Priority() const override { return WakeOrder::Stage; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct IndexEntry {
        std::string id;
        Ref<StageDrivenBehavior> object;
    };

    void OnUpdate() override;

    std::span<const IndexEntry> EntriesOf(std::type_index kind) const;
    void BindObjects();
    void HideVipFoothold();
    Routine StartUpRoutine();
    void OnChangeSkin(const std::string& skinName);
    void OnChangeCostume(const std::string& costumeName);
    void OnChangeCostumeCollection();

    void OnFrozenAmountChanged(const std::string& key, std::int64_t before, std::int64_t after);
    Routine ShowStageLevelUpPopupRoutine(int level);
    /// Brings back what the last run left of its level-ups: popups not yet claimed, and experience still in flight.
    void ResumeLevelUps();
    Routine PresentLevelUpRoutine(int level, std::vector<RewardResult> results);
    Routine LevelUpPendingRoomCheckRoutine();

    Routine CheckCashOfferRoutine();
    Routine CheckMoveSpeedOfferRoutine();

    void StartVipVisits();
    Routine CheckVipRoutine();
    Routine VipVisitRoutine();
    void ShowVipInvitation(bool show);
    void InviteVip();

    void SubscribeDailyChecks();
    void CheckDailyMission();
    void CheckDailyRewards();
    Routine DailyRewardsCheckRoutine();

    Routine StartIdleRewardsRoutine();
    Routine IdleRewardsCheckRoutine();

    Ref<AutoStageWallBuilder> autoStageWallBuilder;

    std::vector<Ref<StageDrivenBehavior>> _stageDrivenBehaviors;
    std::map<std::type_index, std::vector<IndexEntry>> _index;
    Ref<UserStageData> _record;
    std::string _stageId;
    std::string _expKey;
    Ref<VipFoothold> _vipFoothold;
    Ref<VipUnit> _invitedVipUnit;
    RoutineHandle _dailyRewardsRoutine;
    bool _isInitCompleted = false;
    bool _isWaitingRoomService = false;
    bool _isVipInvitingInProgress = false;

    BOOST_DESCRIBE_CLASS(Stage, (SingletonComponent<Stage>), (), (), (autoStageWallBuilder))
};

} // namespace velmora
