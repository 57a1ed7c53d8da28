#pragma once

#include "engine/core/Signal.h"
#include "game/save/RewardResult.h"
#include "game/save/SaveDomain.h"
#include "game/save/UserDataBase.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace velmora {

/// A level-up whose rewards have been granted and whose popup has yet to be closed.
struct UnclaimedLevelUp {
    int Level = 0;
    std::vector<RewardResult> Rewards;
};
BOOST_DESCRIBE_STRUCT(UnclaimedLevelUp, (), (Level, Rewards))

constexpr auto SavedDomains(const UnclaimedLevelUp*) {
    return std::array{FieldDomain{"Level", Domain::Count}};
}

struct StageLevelDataEntity {
    int PrestigeCount = 0;
    int Exp = 0;
    /// The part of `Exp` that was still flying to the counter.
    int HeldBackExp = 0;
    std::vector<UnclaimedLevelUp> UnclaimedLevelUps;
};
BOOST_DESCRIBE_STRUCT(StageLevelDataEntity, (), (PrestigeCount, Exp, HeldBackExp, UnclaimedLevelUps))

constexpr auto SavedDomains(const StageLevelDataEntity*) {
    return std::array{FieldDomain{"PrestigeCount", Domain::PrestigeCount}, FieldDomain{"Exp", Domain::Count},
                      FieldDomain{"HeldBackExp", Domain::Count}};
}

/// A hotel's experience and prestige, and what the tables make of them.
class UserStageLevelData : public UserDataBase<StageLevelDataEntity> {
public:
    int PrestigeCount() const { return _entity.PrestigeCount; }
    int Exp() const { return _entity.Exp; }
    int Level() const;

    /// The experience that has been granted but not yet shown, as the display held it back when last saved. A start
    /// lets it land, so that a level it crosses is not lost with the game that was showing it.
    int HeldBackExp() const { return std::clamp(_entity.HeldBackExp, 0, Exp()); }
    void SetHeldBackExp(std::int64_t amount);

    /// Oldest first. A start shows each of them again, as it has already been paid.
    std::vector<UnclaimedLevelUp> UnclaimedLevelUps() const { return _entity.UnclaimedLevelUps; }
    void AddUnclaimedLevelUp(int level, std::vector<RewardResult> rewards);
    /// The oldest of that level.
    void RemoveUnclaimedLevelUp(int level);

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
