#pragma once

#include "game/foundation/Singleton.h"
#include "platform/SavedGamesService.h"

namespace velmora {

/// Keeps a copy of the save in the cloud. The copy that has been played longer wins by itself only when it is the
/// device's; otherwise the player chooses. Failures are logged, and the player sees none of them.
class CloudManager : public SingletonTemplate<CloudManager> {
public:
    bool IsLoggedIn() const { return _isLoggedIn; }
    /// True while a check or an upload is under way, or the player has yet to choose.
    bool IsProcessing() const { return _operationCount > 0; }

    void LogIn(std::function<void(bool isLoggedIn)> onComplete);
    void CheckConflict(bool saveIfNoConflict);
    void SaveLocalDataToCloud();

private:
    void OnWake() override;
    void OnStart() override;

    Routine CheckConflictIntervalRoutine();
    /// Counts as processing for as long as the operation runs.
    Routine Process(Routine operation);
    Routine CheckConflictRoutine(bool saveIfNoConflict);
    Routine CompareRoutine(std::string cloudBytes, bool saveIfNoConflict);

    bool _isLoggedIn = false;
    int _operationCount = 0;
};

} // namespace velmora
