#pragma once

#include "engine/tween/Tween.h"
#include "game/hotel/units/AnimalUnit.h"

namespace velmora {

class PathFollower;

/// A walk that a later one replaces calls neither callback.
struct WalkOptions {
    std::function<void()> onArrived;
    std::function<void()> onCanceled;
    /// Asked every frame; true cancels the walk.
    std::function<bool()> cancelCondition;
};

struct JumpOptions {
    float duration = 0.4F;
    /// The facing stays when this is empty.
    std::optional<bool> flipOnArrived;
    std::function<void()> onArrived;
    float jumpPower = 0.05F;
    Ease ease = Ease::OutSine;
};

/// A cat that the game walks along paths: a guest or a member of staff.
class AnimalAIUnit : public AnimalUnit {
public:
    PathFollower& GetPathFollower() const { return *pathFollower; }
    /// True while no walk is in progress.
    bool IsReached() const { return !_isWalking; }
    void SetMoveSpeed(float moveSpeed);

    /// Starts a walk to where the target is now, in place of any walk or jump in progress.
    void MoveToTarget(const Transform& target, WalkOptions options = {});
    /// The same, and ends when no walk is running any more. Stopping this routine does not stop the walk.
    Routine MoveToTargetRoutine(Ref<Transform> target, WalkOptions options = {});
    /// A walk that belongs to the component that runs this routine: it ends when the walk does, and stopping it, as
    /// deactivating that component's object does, stops the walk where it is, calling no callback.
    Routine OwnedMoveToTargetRoutine(Ref<Transform> target);

    /// Cancels any walk and hops onto a point, which need not be walkable.
    Routine JumpToTargetRoutine(Vec3 target, JumpOptions options = {});

    /// Calls the walk's `onCanceled`.
    void CancelMoveRoutineImmediately();

protected:
    /// An override calls this first.
    void OnDisable() override;

    Ref<PathFollower> pathFollower;

private:
    void OnLateUpdate() override;

    Routine WalkRoutine(Vec2 destination, WalkOptions options);
    void ResetWalk();
    void StopWalk();

    bool _isWalking = false;
    std::function<void()> _onMoveCanceled;
    RoutineHandle _moveRoutine;
    Tween _jump;

    BOOST_DESCRIBE_CLASS(AnimalAIUnit, (AnimalUnit), (), (pathFollower), ())
};

} // namespace velmora
