/*
 * Works out a hotel's level, limits and multipliers from the saved experience and prestige count
 * on each call, so no stored level can drift from them. Experience is a running total that a
 * prestige does not reset here; only the table rows it is read against change. `AddExp` stores the
 * gain first and then emits its signals, so handlers that ask for the level get the new one.
 * Setters mark the record dirty after a change.
 */
#include "game/save/UserStageLevelData.h"

#include "engine/core/Log.h"
#include "game/foundation/CommonUtils.h"
#include "game/save/SaveMends.h"
#include "game/save/UserMainData.h"
#include "game/tables/PrestigeTable.h"
#include "game/tables/StageInfoTable.h"
#include "game/tables/StageLevelTable.h"

#include <fmt/format.h>

namespace velmora {
namespace {

const StageLevelTable::Data& TopLevelRow(const UserStageData& stage) {
    return StageLevelTable::Instance().GetMaxLevelDataAtCurrentPrestige(stage.StageId(), stage.PrestigeCount());
}

// A missing prestige row means a neutral factor of 1, whereas `LevelRequiredToLeave` throws for
// the same gap.
float Multiplier(const UserStageData& stage, float PrestigeTable::Data::*column) {
    const auto* row = PrestigeTable::Instance().GetDataByStageIdAndLevel(stage.StageId(), stage.PrestigeCount());
    return row ? row->*column : 1;
}

int LevelRequiredToLeave(const std::string& stageId, int prestigeCount) {
    const auto* row = PrestigeTable::Instance().GetDataByStageIdAndLevel(stageId, prestigeCount);
    if (!row) throw std::out_of_range(fmt::format("{} has no row for prestige {}", stageId, prestigeCount));
    return row->RequiredLevel;
}

} // namespace

// Takes the experience as an argument so that `CheckIfLevelUp` can ask for the level before a
// gain.
int UserStageLevelData::LevelOf(int exp) const {
    return StageLevelTable::Instance().GetLevelByExp(Stage().StageId(), PrestigeCount(), exp);
}

int UserStageLevelData::Level() const {
    return LevelOf(Exp());
}

int UserStageLevelData::MaxExp() const {
    return StageLevelTable::Instance().GetMaxExpByCurrentExp(Stage().StageId(), PrestigeCount(), Exp());
}

int UserStageLevelData::PrestigeMaxLevel() const {
    return TopLevelRow(Stage()).Level;
}

std::optional<RewardResult> UserStageLevelData::AddExp(int amount) {
    const std::string& stageId = Stage().StageId();
    if (Level() == StageLevelTable::Instance().GetMaxLevel(stageId)) return std::nullopt;

    const int before = Exp();
    // `ExpRange` is a total, not a width: with a top row of 500 and 480 held, a grant of 50 gains
    // 20.
    const int gain = std::min(amount, TopLevelRow(Stage()).ExpRange - before);
    if (gain <= 0) return RewardResult{ItemType::Exp, "", 0, stageId};

    _entity.Exp += gain;
    MarkDirty();
    OnChangeExp.Emit(before, gain);
    // Compares from `before`, as `Exp()` already includes the gain. A gain that crosses several
    // levels emits one signal, with the final level.
    if (CheckIfLevelUp(before, gain)) {
        OnStageLevelUp.Emit(Level());
        if (Level() == PrestigeMaxLevel()) OnReachedMaxLevelInPrestige.Emit();
    }
    return RewardResult{ItemType::Exp, "", amount, stageId};
}

void UserStageLevelData::SetHeldBackExp(std::int64_t amount) {
    // The narrowing cannot overflow, since the clamp bounds the value by `Exp()`: 150 against 120
    // experience is stored as 120.
    const int held = static_cast<int>(std::clamp<std::int64_t>(amount, 0, Exp()));
    if (held == _entity.HeldBackExp) return;
    _entity.HeldBackExp = held;
    MarkDirty();
}

void UserStageLevelData::AddUnclaimedLevelUp(int level, std::vector<RewardResult> rewards) {
    _entity.UnclaimedLevelUps.push_back({.Level = level, .Rewards = std::move(rewards)});
    MarkDirty();
}

void UserStageLevelData::RemoveUnclaimedLevelUp(int level) {
    auto& levelUps = _entity.UnclaimedLevelUps;
    const auto found = std::ranges::find(levelUps, level, &UnclaimedLevelUp::Level);
    if (found == levelUps.end()) return;
    levelUps.erase(found);
    MarkDirty();
}

bool UserStageLevelData::CheckIfLevelUp(int expPrev, int expDelta) const {
    const auto* level = StageLevelTable::Instance().GetDataByStageIdAndLevel(Stage().StageId(), LevelOf(expPrev));
    // Reaching the range is enough: from 90, a gain of 10 leaves a level whose range is 100.
    return level && expPrev + expDelta >= level->ExpRange;
}

float UserStageLevelData::PriceMultiplier() const {
    return Multiplier(Stage(), &PrestigeTable::Data::PriceMultiplier);
}

float UserStageLevelData::ChargeMultiplier() const {
    return Multiplier(Stage(), &PrestigeTable::Data::ChargeMultiplier);
}

float UserStageLevelData::TipMultiplier() const {
    return Multiplier(Stage(), &PrestigeTable::Data::TipMultiplier);
}

bool UserStageLevelData::PrestigeAvailable() const {
    const std::string& stageId = Stage().StageId();
    if (Level() < LevelRequiredToLeave(stageId, PrestigeCount())) return false;

    const bool isLastStage = StageInfoTable::Instance().GetDatas().back().Id == stageId;
    // The last stage is tested first, so the next stage's id is looked up only where another stage
    // follows.
    return isLastStage || Main().IsStageUnlock(StringUtils::GetNextStageId(stageId));
}

int UserStageLevelData::SetPrestigeLevelUp() {
    if (PrestigeCount() < Consts::MaxPrestigeCount) {
        // Raised before the clearing, so that whatever reads `PrestigeCount()` during it gets the
        // new count.
        ++_entity.PrestigeCount;
        Stage().ClearForPrestige();
        MarkDirty();
    }
    return PrestigeCount();
}

int UserStageLevelData::LevelsBeforeThisPrestige() const {
    // If prestige 0 requires level 10, prestige 1 has 9 levels before it, and level 12 counts as
    // 3.
    return PrestigeCount() == 0 ? 0 : LevelRequiredToLeave(Stage().StageId(), PrestigeCount() - 1) - 1;
}

} // namespace velmora
