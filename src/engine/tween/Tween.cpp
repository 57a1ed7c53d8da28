/*
 * Implements the handles through which tweens and sequences are set up and controlled. A Tween
 * shares its TweenState with its copies, and nearly every change passes through With, which skips
 * a handle that is not active and returns a copy so that calls can be chained. A Sequence keeps
 * the time of its last append in its own state and places other tweens' states relative to it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace velmora {
namespace {

ValueTween& AsValue(TweenState& state) {
    // Throws std::bad_cast for a state that has no values, such as a sequence's.
    return dynamic_cast<ValueTween&>(state);
}

SequenceState& AsSequence(TweenState& state) {
    // Unchecked, so it may be used only on the state of a Sequence.
    return static_cast<SequenceState&>(state);
}

} // namespace

Tween Tween::With(const std::function<void(TweenState&)>& change) const {
    // A callback may overwrite this handle.
    const Tween self = *this;
    if (IsActive()) change(*self._state);
    return self;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        // A count of 0 becomes a single run; negative counts are passed on as they are.
        state.loops = count == 0 ? 1 : count;
        state.loopType = type;
    });
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return With([&](TweenState& state) { state.isUnscaled = isUnscaled; });
}

Tween Tween::SetId(std::string id) const {
    return With([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::SetAutoKill(bool killsItself) const {
    return With([&](TweenState& state) { state.killsItself = killsItself; });
}

Tween Tween::From() const {
    return With([](TweenState& state) {
        ValueTween& tween = AsValue(state);
        // Swaps the ends: with a current value of 2 and an end of 10, the tween starts at 10 and
        // ends at 2. The current value is read now, at the call, and before StartAt.
        tween.StartAt(std::exchange(tween.end, tween.get()));
    });
}

Tween Tween::StartAt(Vec4 value) const {
    return With([&](TweenState& state) { AsValue(state).StartAt(value); });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Play() const {
    return With([](TweenState& state) { state.isPaused = false; });
}

Tween Tween::Pause() const {
    return With([](TweenState& state) { state.isPaused = true; });
}

void Tween::Rewind() const {
    Pause().With(&TweenState::Rewind);
}

void Tween::Restart() const {
    Play().With(&TweenState::Rewind);
}

void Tween::Complete() const {
    With(&TweenState::Complete);
}

void Tween::Kill(bool complete) const {
    // One With covers both steps, so Kill is still called if completing has already made the tween
    // inactive.
    With([&](TweenState& state) {
        if (complete) state.Complete();
        state.Kill();
    });
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state->isPaused && !_state->IsComplete();
}

bool Tween::IsComplete() const {
    // Unlike IsPlaying, this also answers for a tween that is no longer active.
    return _state && _state->IsComplete();
}

float Tween::Duration() const {
    return _state ? _state->Length() : 0;
}

Wait Tween::operator co_await() const {
    // Killing the tween ends the wait too, and an empty handle does not wait at all. The captured
    // copy keeps the state alive meanwhile.
    return WaitUntil([tween = *this] { return !tween.IsActive() || tween.IsComplete(); });
}

Sequence Sequence::Append(const Tween& tween) const {
    // The present end becomes the append time, which Join uses here and again for tweens joined
    // later.
    With([](TweenState& state) { AsSequence(state).lastAppendTime = state.duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return IsActive() ? Insert(AsSequence(*_state).lastAppendTime, tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (IsActive() && tween.IsActive()) AsSequence(*_state).Insert(time, tween._state);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With([&](TweenState& state) {
        // With a duration of 2, an interval of 1 makes the duration 3 and the append time 2, so a
        // Join after it starts together with the interval.
        AsSequence(state).lastAppendTime = std::exchange(state.duration, state.duration + seconds);
    });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (!IsActive()) return *this;
    // An interval of 0 moves the append time to the end without lengthening the sequence, and the
    // callback goes there.
    return AppendInterval(0).InsertCallback(_state->duration, std::move(callback));
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    if (!IsActive()) return *this;
    // The callback rides on a tween of its own, as its OnComplete, so the sequence handles it like
    // any other insertion. Reading the target needs a state, hence the check above.
    const Tween moment(std::make_shared<TweenState>(*_state->target, nullptr, 0, Ease::Linear));
    return Insert(time, moment.OnComplete(std::move(callback)));
}

} // namespace velmora
