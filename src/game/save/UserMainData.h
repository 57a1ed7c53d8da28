#pragma once

#include "game/save/ForeignContent.h"
#include "game/save/UserGrowthData.h"
#include "game/save/UserProfileData.h"
#include "game/save/UserQuestData.h"
#include "game/save/UserSettingData.h"
#include "game/save/UserStageData.h"
#include "game/save/UserTimeData.h"
#include "game/save/UserTutorialData.h"

namespace velmora {

struct StageInfoRow;

/// The root of a save: the player-wide records and a record for each hotel.
class UserMainData : public UserDataRoot {
public:
    void Init(UserDataRoot* root) override;

    /// Brings what only a damaged save holds back to what the game can run, with a warning for each mend. Throws
    /// `SaveFormatError` where no mend fits. For a tree that has just been read, before `Init`.
    void MendValues();

    /// What of the save as read this version does not understand, which the writer puts back.
    ForeignContent& Foreign() { return _foreign; }
    const ForeignContent& Foreign() const { return _foreign; }

    bool IsDirty() const { return _isDirty; }
    void SetDirty(bool isDirty) override { _isDirty = isDirty; }

    /// One of the seven player-wide records.
    template <class T>
    T& GetFromMain() {
        return std::get<T&>(PlayerWideRecords());
    }

    const std::string& CurrentStageId() const { return currentStageId; }
    UserStageData& CurrentStage() { return GetStageDataById(currentStageId); }
    void EnterStage(std::string_view stageId);

    /// Creates the record when it is missing, and then writes the save.
    UserStageData& GetStageDataById(std::string_view stageId);

    /// Only the stages that have been asked for so far.
    const SavedMap<std::unique_ptr<UserStageData>>& StageDataById() const { return stageDataById; }

    /// Those of the stages asked for so far that the tables know. A later version's hotel stays in the save as it is,
    /// and the game passes over it.
    std::vector<UserStageData*> KnownStages() const;

    /// The stage unlocked last.
    const std::string& HighestStageId() const { return highestStageId; }
    bool IsStageUnlock(std::string_view stageId) { return GetStageDataById(stageId).IsUnlock(); }
    void UnlockStage(std::string_view stageId);

    bool HasAnyNewStage() const;
    bool IsNewStage(std::string_view stageId) const;

private:
    using Records = std::tuple<UserProfileData&, UserSettingData&, UserCurrencyData&, UserQuestData&, UserGrowthData&,
                               UserTutorialData&, UserTimeData&>;

    Records PlayerWideRecords() {
        return {userProfileData, userSettingData,  userCurrencyData, userQuestData,
                userGrowthData,  userTutorialData, userTimeData};
    }

    UserStageData& CreateStage(std::string_view stageId);
    /// Whether the hotel is open in the tree as it was read, before `Init`.
    bool IsOpenAsRead(std::string_view stageId) const;
    /// The last hotel of the table that is open; null when none is.
    const StageInfoRow* LastOpenStage() const;
    void MendCurrentStage();
    void MendHighestStage();

    UserProfileData userProfileData;
    UserSettingData userSettingData;
    UserCurrencyData userCurrencyData;
    UserQuestData userQuestData;
    UserGrowthData userGrowthData;
    UserTutorialData userTutorialData;
    UserTimeData userTimeData;
    std::string currentStageId{Consts::DefaultStageId};
    SavedMap<std::unique_ptr<UserStageData>> stageDataById;
    std::string highestStageId{Consts::DefaultStageId};
    bool _isDirty = false;
    ForeignContent _foreign;

    friend constexpr auto SavedDomains(const UserMainData*) {
        return std::array{FieldDomain{"stageDataById", Domain::Any, IdTable::Stage}};
    }

    BOOST_DESCRIBE_CLASS(UserMainData, (), (), (),
                         (userProfileData, userSettingData, userCurrencyData, userQuestData, userGrowthData,
                          userTutorialData, userTimeData, currentStageId, stageDataById, highestStageId))
};

} // namespace velmora
