#pragma once

#include "engine/core/Signal.h"
#include "game/save/RewardResult.h"
#include "game/save/UserDataBase.h"

#include <optional>

namespace velmora {

struct StageLevelDataEntity {
    int PrestigeCount = 0;
    int Exp = 0;
};
BOOST_DESCRIBE_STRUCT(StageLevelDataEntity, (), (PrestigeCount, Exp))

/// A hotel's experience and prestige, and what the tables make of them.
class UserStageLevelData : public UserDataBase<StageLevelDataEntity> {
public:
    int PrestigeCount() const { return _entity.PrestigeCount; }
    int Exp() const { return _entity.Exp; }
    int Level() const;

    /// The experience at which the current level ends.
    int MaxExp() const;
    int PrestigeMaxLevel() const;

    /// Stops at the end of the prestige's top level, though the result then still carries all of `amount`. Empty at
    /// the hotel's last level.
    std::optional<RewardResult> AddExp(int amount);

    /// Whether the gain leaves the level of `expPrev`.
    bool CheckIfLevelUp(int expPrev, int expDelta) const;

    float PriceMultiplier() const;
    float ChargeMultiplier() const;
    float TipMultiplier() const;

    bool PrestigeAvailable() const;

    /// Empties the hotel for the next prestige, unless it is at the last. Gives the count afterwards.
    int SetPrestigeLevelUp();

    /// The current level, counted from 1 again since the last prestige.
    int ConvertPrestigeAppliedLevelToLevel() const { return Level() - LevelsBeforeThisPrestige(); }

    /// The other way round: the level that the player sees, for one counted since the last prestige.
    int ConvertLevelToPrestigeAppliedLevel(int level) const { return level + LevelsBeforeThisPrestige(); }

    /// A prestige count outside the stage's prestige rows is brought to the nearest one. For the save reader.
    void MendPrestigeCount(std::string_view stageId);

    /// True while the level-up is being presented. Not saved.
    bool IsInLevelUpProgress = false;

    Signal<int> OnStageLevelUp;

    /// The experience before, and the gain.
    Signal<int, int> OnChangeExp;
    Signal<> OnReachedMaxLevelInPrestige;

private:
    int LevelOf(int exp) const;
    int LevelsBeforeThisPrestige() const;
};

} // namespace velmora
