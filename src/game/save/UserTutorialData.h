#pragma once

#include "engine/core/Signal.h"
#include "game/foundation/Enums.h"
#include "game/save/UserDataBase.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct TutorialPending {
    std::string Key;
    TutorialStatus Status = TutorialStatus::Playing;
};
BOOST_DESCRIBE_STRUCT(TutorialPending, (), (Key, Status))

struct TutorialDataEntity {
    std::vector<TutorialPending> TutorialPendings;
};
BOOST_DESCRIBE_STRUCT(TutorialDataEntity, (), (TutorialPendings))

/// Which tutorial sequences have been started, and which of them are complete.
class UserTutorialData : public UserDataBase<TutorialDataEntity> {
public:
    /// A copy, in the order started.
    std::vector<TutorialPending> TutorialPendings() const { return _entity.TutorialPendings; }

    /// Empty for a sequence that was never started.
    std::optional<TutorialStatus> TryGetStatus(std::string_view key) const;
    bool IsCompleted(std::string_view key) const { return TryGetStatus(key) == TutorialStatus::Complete; }

    /// False when the sequence is already complete.
    bool TryStartTutorial(std::string_view key);

    /// A sequence that was never started is announced but not recorded.
    void CompleteTutorial(std::string_view key);
    void ResetTutorial() { _entity.TutorialPendings.clear(); }

    Signal<const std::string&> OnTutorialComplete;
};

} // namespace velmora
