#pragma once

#include "game/foundation/Singleton.h"
#include "game/tutorial/TutorialTool.h"

#include <deque>

namespace velmora {

class UserTutorialData;
struct TutorialSequence;

/// Queues the lessons as their moments come, runs them one at a time, and keeps the save's record of them. Only the
/// first hotel has one.
class TutorialManager final : public SingletonComponent<TutorialManager> {
public:
    TutorialTool& Tool() { return tool; }
    /// Empty between lessons.
    std::string_view RunningKey() const { return _runningKey; }

    /// Starts running the queue. The lessons that an earlier session left unfinished are at its head, in the order
    /// in which they first began, and each runs again from its beginning.
    void InitAndPlayTutorialSequence();
    /// Does nothing for a lesson that is complete or queued.
    void OnTutorialStart(std::string_view key);

    /// For developers and tests. Meant for a moment when the camera is on the player.
    void ForceCompleteAllTutorials();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    template <class Event>
    void StartOn(const TutorialSequence& sequence);
    Routine TutorialSequenceRoutine();
    void OnTutorialCompleted(std::string_view key);

    TutorialTool tool;

    Ref<UserTutorialData> _userTutorialData;
    /// The first is running.
    std::deque<const TutorialSequence*> _tutorialQueue;
    std::string_view _runningKey;

    BOOST_DESCRIBE_CLASS(TutorialManager, (SingletonComponent<TutorialManager>), (), (), (tool))
};

} // namespace velmora
