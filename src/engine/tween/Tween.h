#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

#include <string>

namespace velmora {

class TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle on an animation that `Tweens` made. The animation plays whether or not a handle is kept, and every call
/// on an empty handle or an ended tween does nothing. Awaiting it waits until it completes or is killed.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// The default is `OutQuad` for a tween and `Linear` for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on unscaled time.
    Tween SetUnscaled(bool isUnscaled = true) const;
    Tween SetId(std::string id) const;
    /// Without auto-kill a completed tween stays, so that it can be restarted.
    Tween SetAutoKill(bool killsItself) const;

    /// Jumps to the end value now, and plays from there to what the target had.
    Tween From() const;
    /// Jumps to this value now, and starts there.
    Tween From(float value) const { return StartAt(Vec4(value)); }
    Tween From(Vec2 value) const { return StartAt({value, 0, 0}); }
    Tween From(Vec3 value) const { return StartAt({value, 0}); }
    Tween From(Color value) const { return StartAt({value.r, value.g, value.b, value.a}); }

    /// When it first moves, after its delay. No callback is called once the target is gone or pooled.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Back to the start values, paused.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end and calls the callbacks on the way. An endless tween ignores it.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// Neither killed nor without its target.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// With its loops, without its delay.
    float Duration() const;

    Wait operator co_await() const;

protected:
    friend class Sequence;

    Tween StartAt(Vec4 value) const;
    /// Applies the change to a tween that is still active.
    Tween With(const std::function<void(TweenState&)>& change) const;

    std::shared_ptr<TweenState> _state;
};

/// Tweens and callbacks on one timeline. A tween that is added belongs to the sequence from then on, so it is set up
/// (ease, delay, loops) before that.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
};

} // namespace velmora
