/*
 * Walks a unit to a point by steering its path follower from a routine, and moves it by a tween
 * when it jumps. `MoveToTarget` replaces whatever movement is in progress, and `WalkRoutine` then
 * polls each frame until arrival or cancellation. `_isWalking`, `_onMoveCanceled` and
 * `_moveRoutine` describe the present walk and are cleared together by `ResetWalk`. Callbacks run
 * after that reset, so they may start the next walk themselves.
 */
#include "game/hotel/units/AnimalAIUnit.h"

#include "engine/core/Log.h"
#include "engine/path/PathFollower.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AnimalModel.h"

namespace velmora {

namespace {

constexpr float ArrivalDistance = 0.1F;

/// Acts when it goes out of scope: in a routine, that is also when the routine is stopped. An error is logged, as it
/// must not leave a destructor.
template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    // A copy would run the action a second time.
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        try {
            _action();
        } catch (...) {
            Log::Exception(std::current_exception(), "at the end of a scope");
        }
    }

private:
    Action _action;
};

} // namespace

void AnimalAIUnit::SetMoveSpeed(float moveSpeed) {
    pathFollower->SetSpeed(moveSpeed);
}

void AnimalAIUnit::MoveToTarget(const Transform& target, WalkOptions options) {
    _jump.Kill();
    _moveRoutine.Stop();
    // An inactive object starts no walk: the unit counts as having reached its target, and neither
    // callback is called.
    if (!Object().IsActive()) return ResetWalk();

    const RoutineHandle walk = StartRoutine(WalkRoutine(target.Position2D(), std::move(options)));
    // A walk that arrives at once may already have started the next one.
    if (walk.IsRunning()) _moveRoutine = walk;
}

Routine AnimalAIUnit::MoveToTargetRoutine(Ref<Transform> target, WalkOptions options) {
    const Ref<AnimalAIUnit> self = this;
    MoveToTarget(*target, std::move(options));
    // Waits on the unit's state and not on this one walk, so if another walk replaces it, the wait
    // lasts until that one ends too.
    co_await WaitWhile([&] { return self && self->_isWalking; });
}

Routine AnimalAIUnit::OwnedMoveToTargetRoutine(Ref<Transform> target) {
    const Ref<AnimalAIUnit> self = this;
    MoveToTarget(*target);
    // Keeps its own handle, as `_moveRoutine` changes when another walk takes over.
    const RoutineHandle walk = _moveRoutine;
    // A walk that was replaced has been stopped, so one that still runs is the unit's present walk.
    const ScopeExit stop([self, walk] {
        if (self && walk.IsRunning()) self->StopWalk();
    });
    co_await walk;
}

Routine AnimalAIUnit::WalkRoutine(Vec2 destination, WalkOptions options) {
    _isWalking = true;
    _onMoveCanceled = std::move(options.onCanceled);
    pathFollower->SetCanMove(true);
    pathFollower->SetDestination(destination);

    const auto hasArrived = [&] {
        // The follower need not report arrival itself: a unit 0.08 away is within 0.1 and has
        // arrived.
        return pathFollower->ReachedDestination() ||
               glm::distance(GetTransform().Position2D(), destination) < ArrivalDistance;
    };
    if (!hasArrived()) pathFollower->SearchPath();
    while (!hasArrived()) {
        // Not asked when the unit is already at its destination; such a walk goes straight to
        // `onArrived`.
        if (options.cancelCondition && options.cancelCondition()) co_return CancelMoveRoutineImmediately();
        // The running animation pauses while the path is still being computed.
        SetIsRunning(!pathFollower->IsPathPending());
        co_await NextFrame();
    }
    // Resetting after the callback would wipe out a walk that the callback has just started.
    ResetWalk();
    if (options.onArrived) options.onArrived();
}

void AnimalAIUnit::CancelMoveRoutineImmediately() {
    // Taken out first, because `ResetWalk` empties the member.
    const std::function<void()> onCanceled = std::move(_onMoveCanceled);
    _jump.Kill();
    _moveRoutine.Stop();
    ResetWalk();
    if (onCanceled) onCanceled();
}

void AnimalAIUnit::StopWalk() {
    _moveRoutine.Stop();
    ResetWalk();
}

void AnimalAIUnit::ResetWalk() {
    _isWalking = false;
    _onMoveCanceled = nullptr;
    _moveRoutine = {};
    SetIsRunning(false);
    pathFollower->SetCanMove(false);
}

Routine AnimalAIUnit::JumpToTargetRoutine(Vec3 target, JumpOptions options) {
    CancelMoveRoutineImmediately();
    _jump = Tweens::Jump(GetTransform(), target, options.jumpPower, 1, options.duration)
                .SetEase(options.ease)
                .OnComplete([this, target, onArrived = options.onArrived] {
                    // The tween moves only the transform, so the follower is placed at the landing
                    // point as well.
                    pathFollower->Teleport(target);
                    if (onArrived) onArrived();
                });
    co_await Tween(_jump);
    if (options.flipOnArrived) animalModel->SetFlip(*options.flipOnArrived);
}

void AnimalAIUnit::OnLateUpdate() {
    // A standing unit keeps its last facing, such as the one set after a jump.
    if (IsRunning()) animalModel->SetFlip(pathFollower->Velocity().x > 0);
    animalModel->SetIsRunning(IsRunning());
}

void AnimalAIUnit::OnDisable() {
    // The reset drops `onCanceled` without calling it.
    StopAllRoutines();
    ResetWalk();
}

} // namespace velmora
