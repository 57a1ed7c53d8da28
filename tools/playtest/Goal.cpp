/*
 * Answers whether a run has arrived by asking the live stage and the save through Hotel; the
 * constructor settles once which kind of goal the name is.
 */
#include "playtest/Goal.h"

#include "game/foundation/Consts.h"
#include "game/tables/FootholdTable.h"
#include "game/tables/PrestigeTable.h"
#include "game/tables/StageInfoTable.h"
#include "playtest/Hotel.h"

namespace velmora {

Goal::Goal(std::string name) : _name(std::move(name)) {
    if (_name == End || std::ranges::count(StageInfoTable::Instance(), _name, &StageInfoRow::Id) > 0) return;

    // Pads are looked up in the stage being played now, so there must be one. A stage's name has
    // been matched before this and wins.
    _stageOfPad = Stage::Instance()->StageId();
    const auto isThePad = [&](const FootholdRow& row) { return row.StageId == _stageOfPad && row.FootholdId == _name; };
    if (std::ranges::none_of(FootholdTable::Instance(), isThePad))
        throw std::runtime_error(fmt::format("{} is not a pad of {}, a stage, or \"{}\"", _name, _stageOfPad, End));
}

bool Goal::IsReached() const {
    if (!Hotel::IsReady()) return false;
    if (!_stageOfPad.empty()) return Hotel::IsPaid(_stageOfPad, _name);
    return _name == End ? !NextStage() : Stage::Instance()->StageId() == _name;
}

std::optional<std::string> Goal::NextStage() {
    // A prestige leaves the pads unpaid again, so a count above 0 stands for a hotel that was
    // finished before.
    for (const StageInfoRow& stage : StageInfoTable::Instance())
        if (Hotel::PrestigeCount(stage.Id) == 0 && !Hotel::IsFinished(stage.Id)) return stage.Id;

    const std::string first(Consts::DefaultStageId);
    // Prestiges count from 0: four rows make 3 the last one, so a count of 2 still returns the
    // first hotel.
    const auto lastPrestige = std::ranges::count(PrestigeTable::Instance(), first, &PrestigeRow::StageId) - 1;
    return Hotel::PrestigeCount(first) < lastPrestige ? std::optional(first) : std::nullopt;
}

} // namespace velmora
