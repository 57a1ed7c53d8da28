/*
 * Keeps one entry per started sequence and moves it from playing to complete, looking entries up
 * by key in a list that preserves the starting order.
 */
#include "game/save/UserTutorialData.h"

namespace velmora {

std::optional<TutorialStatus> UserTutorialData::TryGetStatus(std::string_view key) const {
    const auto found = std::ranges::find(_entity.TutorialPendings, key, &TutorialPending::Key);
    if (found == _entity.TutorialPendings.end()) return std::nullopt;
    return found->Status;
}

bool UserTutorialData::TryStartTutorial(std::string_view key) {
    // A sequence still playing gives true again without a second entry, so it can be resumed after
    // a restart.
    if (const auto status = TryGetStatus(key)) return status != TutorialStatus::Complete;
    _entity.TutorialPendings.push_back({std::string(key), TutorialStatus::Playing});
    MarkDirty();
    return true;
}

void UserTutorialData::CompleteTutorial(std::string_view key) {
    const auto found = std::ranges::find(_entity.TutorialPendings, key, &TutorialPending::Key);
    // Set before the signal, so handlers already see a recorded sequence as completed.
    if (found != _entity.TutorialPendings.end()) found->Status = TutorialStatus::Complete;
    MarkDirty();
    OnTutorialComplete.Emit(std::string(key));
}

} // namespace velmora
