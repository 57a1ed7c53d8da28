/*
 * Answers questions about a hotel's level curve by filtering its rows and then taking the lowest
 * or highest. Nothing is cached, so each query scans the table again.
 */
#include "game/tables/StageLevelTable.h"

namespace velmora {
namespace {

// Takes the list by value because it sorts it; the result refers to the table's row, not to the
// list. Places count rows from 0, so two rows of the same level fill two places.
const StageLevelRow& NthHighestLevel(StageLevelTable::RowList rows, std::size_t place, std::string_view stageId) {
    if (place >= rows.size())
        throw TableError("StageLevel", fmt::format("the stage \"{}\" has too few levels", stageId));
    std::ranges::stable_sort(rows, std::greater(), &StageLevelRow::Level);
    return *rows[place];
}

} // namespace

// With levels 1 to 3 ending at 100, 250 and 400, 99 gives level 1, 100 gives level 2 and 400 gives
// level 3.
int StageLevelTable::GetLevelByExp(std::string_view stageId, int prestigeCount, int exp) const {
    const RowList rows = UnfinishedLevels(stageId, prestigeCount, exp);
    return rows.empty() ? GetMaxLevel(stageId) : std::ranges::min(rows, {}, &Data::Level)->Level;
}

int StageLevelTable::GetMaxExpByCurrentExp(std::string_view stageId, int prestigeCount, int exp) const {
    const RowList rows = UnfinishedLevels(stageId, prestigeCount, exp);
    return rows.empty() ? GetMaxLevelExpData(stageId).ExpRange : std::ranges::min(rows, {}, &Data::ExpRange)->ExpRange;
}

int StageLevelTable::GetMaxExpByCurrentExp(std::string_view stageId, int exp) const {
    // The smallest int lets the rows of every prestige pass the `>=` test.
    return GetMaxExpByCurrentExp(stageId, std::numeric_limits<int>::min(), exp);
}

int StageLevelTable::GetMaxLevel(std::string_view stageId) const {
    return NthHighestLevel(FindAll([&](const Data& row) { return row.StageId == stageId; }), 0, stageId).Level;
}

const StageLevelRow& StageLevelTable::GetMaxLevelDataAtCurrentPrestige(std::string_view stageId,
                                                                       int prestigeCount) const {
    // Exactly this prestige, whereas `UnfinishedLevels` also takes later ones.
    const auto isInBand = [&](const Data& row) { return row.StageId == stageId && row.Prestige == prestigeCount; };
    return NthHighestLevel(FindAll(isInBand), 0, stageId);
}

const StageLevelRow& StageLevelTable::GetMaxLevelExpData(std::string_view stageId) const {
    return NthHighestLevel(FindAll([&](const Data& row) { return row.StageId == stageId; }), 1, stageId);
}

StageLevelTable::RowList StageLevelTable::UnfinishedLevels(std::string_view stageId, int prestigeCount, int exp) const {
    return FindAll(
        [&](const Data& row) { return row.StageId == stageId && row.Prestige >= prestigeCount && row.ExpRange > exp; });
}

} // namespace velmora
