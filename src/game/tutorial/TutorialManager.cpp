/*
 * Turns game events into a queue of lessons and plays them in turn. OnTutorialStart asks the save
 * whether a lesson may start and queues it, and TutorialSequenceRoutine plays the front one,
 * records it and removes it. OnEnable fetches the save data that the other methods use, so it has
 * to run before them. Lessons can queue up earlier, but none plays until
 * InitAndPlayTutorialSequence.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/GlobalEvents.h"
#include "game/save/UserData.h"
#include "game/stage/MainCamera.h"
#include "game/tutorial/TutorialDialog.h"
#include "game/tutorial/TutorialFocus.h"
#include "game/tutorial/TutorialSequences.h"

namespace velmora {
namespace {

// Finds a lesson by its key; a key missing here is never queued. The order here does not decide
// the order of play.
constexpr std::array AllSequences{
    &TutoSequenceFirstRoomReception,
    &TutoSequenceFirstClean,
    &TutoSequenceUnlockSecondRoom,
    &TutoSequenceContinueReception,
    &TutoSequenceFirstToilet,
    &TutoSequenceShop,
    &TutoSequenceAbility,
    &TutoSequenceFirstArea,
    &TutoSequenceDailyMission,
    &TutoSequenceFirstNewArea,
};

} // namespace

VELMORA_COMPONENT(TutorialManager);

template <class Event>
void TutorialManager::StartOn(const TutorialSequence& sequence) {
    // The key is a view, so its characters must outlive the subscription.
    GlobalEventSystem::Subscribe<Event>(*this, [this, key = sequence.Key] { OnTutorialStart(key); });
}

void TutorialManager::OnEnable() {
    _userTutorialData = UserData::GetFromMain<UserTutorialData>();
    // Before anything can announce a lesson: the main canvas tells of the buttons that it shows as soon as it starts,
    // which is before the stage starts the queue.
    for (const TutorialPending& pending : _userTutorialData->TutorialPendings()) OnTutorialStart(pending.Key);

    GlobalEventSystem::Subscribe<EventStageStart>(*this, [this] {
        OnTutorialStart(TutoSequenceFirstRoomReception.Key);
        OnTutorialStart(TutoSequenceFirstClean.Key);
        OnTutorialStart(TutoSequenceUnlockSecondRoom.Key);
    });
    StartOn<EventTutoSecondRoomFootholdChecked>(TutoSequenceContinueReception);
    StartOn<EventTutoFirstAreaRoomsLevelUpDone>(TutoSequenceFirstArea);
    StartOn<EventTutoFirstToiletUnlocked>(TutoSequenceFirstToilet);
    StartOn<EventTutoShopButton>(TutoSequenceShop);
    StartOn<EventTutoDailyMissionButton>(TutoSequenceDailyMission);
    StartOn<EventTutoDailyAbilityButton>(TutoSequenceAbility);
    // Either event may come first; the second finds the lesson queued already.
    StartOn<EventAbilityMenuOpen>(TutoSequenceAbility);
}

void TutorialManager::OnStart() {
    tool.Focus->Init(MainCamera::Instance()->Cam());
}

void TutorialManager::OnDisable() {
    GlobalEventSystem::UnsubscribeAll(*this);
}

void TutorialManager::InitAndPlayTutorialSequence() {
    StartRoutine(TutorialSequenceRoutine());
}

void TutorialManager::OnTutorialStart(std::string_view key) {
    if (!_userTutorialData->TryStartTutorial(key)) return;
    const auto* const sequence = std::ranges::find(AllSequences, key, &TutorialSequence::Key);
    if (sequence != AllSequences.end() && std::ranges::find(_tutorialQueue, *sequence) == _tutorialQueue.end())
        _tutorialQueue.push_back(*sequence);
}

Routine TutorialManager::TutorialSequenceRoutine() {
    // The continue still passes through NextFrame, so an empty queue is checked once a frame and
    // does not block.
    for (;; co_await NextFrame()) {
        if (_tutorialQueue.empty()) continue;

        const TutorialSequence& sequence = *_tutorialQueue.front();
        _runningKey = sequence.Key;
        GlobalEventSystem::SendMessage(EventTutorialStart{std::string(sequence.Key)});
        co_await sequence.RunSequence(tool);

        // The lesson stays at the front until here, so that its own event cannot queue it twice
        // while it runs. It is recorded before the finish message, so listeners already find it
        // complete.
        OnTutorialCompleted(sequence.Key);
        GlobalEventSystem::SendMessage(EventTutorialFinish{std::string(sequence.Key)});
        _tutorialQueue.pop_front();
        _runningKey = {};
    }
}

void TutorialManager::OnTutorialCompleted(std::string_view key) {
    const TimeSpan playtime = TimeSpan::FromSeconds(std::round(UserData::GetFromMain<UserTimeData>().PlaytimeSec()));
    Log::Info("{0} Completed: {1}초 ({2:.1f}분)", key, playtime.ToString(), playtime.TotalMinutes());
    _userTutorialData->CompleteTutorial(key);
}

void TutorialManager::ForceCompleteAllTutorials() {
    for (const TutorialSequence* sequence : AllSequences)
        if (_userTutorialData->TryStartTutorial(sequence->Key)) _userTutorialData->CompleteTutorial(sequence->Key);

    // This also stops the routine that runs the queue. The interrupted lesson does not get to
    // clear its arrows and light, so that is done below.
    StopAllRoutines();
    _tutorialQueue.clear();
    _runningKey = {};
    tool.ClearArrows();
    tool.Focus->ClearTarget();
}

} // namespace velmora
