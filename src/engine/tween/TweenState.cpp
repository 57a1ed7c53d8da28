/*
 * Turns elapsed time into values on a target, for single tweens and whole sequences. Each frame
 * `OnPhase` calls `Advance`, which passes the time after the delay to `Seek`; that picks the loop,
 * calls the callbacks and drives the virtual `Begin`, `Apply` and `Reset`. A sequence's `Apply`
 * seeks its entries in turn, so the system skips nested tweens.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <limits>

namespace velmora {

// The pool count is noted here, and `HasTarget` fails as soon as the object's count differs from
// it.
TweenState::TweenState(const Referable& target, const SceneObject* object, float duration, Ease ease)
    : target(target), duration(std::max(duration, 0.0F)), ease(ease), _object(object),
      _timesPooled(object ? object->TimesPooled() : 0) {}

float TweenState::Length() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

void TweenState::Advance(float seconds) {
    // Frame times are rounded, and a tween of exactly so many frames must not take one more.
    constexpr double Tolerance = 1e-5;

    _elapsed += seconds;
    const double position = _elapsed - delay;
    // With a length of 1, a position of 0.999995 already counts as 1, so the tween completes in
    // this frame.
    if (position >= 0) Seek(position + Tolerance >= Length() ? Length() : static_cast<float>(position));
}

int TweenState::LoopAt(float position) const {
    // The end belongs to the last loop: two loops of 1 second give loop 1 at position 2, not loop
    // 2.
    if (position >= Length()) return loops - 1;
    return duration > 0 ? static_cast<int>(std::max(position, 0.0F) / duration) : 0;
}

void TweenState::Seek(float position) {
    position = position < 0 ? NotStarted : std::min(position, Length());
    // A completed tween that is kept is sent to its end every frame; this stops it from repeating
    // its callbacks.
    if (position == _position || !IsActive()) return;

    const float previous = std::exchange(_position, position);
    if (position == NotStarted) return Reset();
    if (!std::exchange(_hasBegun, true)) {
        Notify(onStart);
        if (!IsActive()) return;
        Begin();
    }

    const int loop = LoopAt(position);
    // A new loop first finishes the old one, so that a sequence's late entries still reach their
    // end. With a duration of 1, a step from 0.9 to 1.1 applies 1, resets, then applies 0.1.
    if (loop > LoopAt(previous) && loopType == LoopType::Restart) {
        Apply(1);
        if (IsActive()) Reset();
    }
    // A zero duration goes straight to 1, which also avoids the division.
    const float t = position >= Length() || duration == 0 ? 1 : Clamp01(position / duration - static_cast<float>(loop));
    if (IsActive()) Apply(loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - t : t);
    Notify(onUpdate);

    if (IsComplete()) Notify(onComplete);
    // The callback may have restarted it.
    if (IsComplete() && killsItself && !isNested) Kill();
}

void TweenState::Rewind() {
    _elapsed = 0;
    Seek(NotStarted);
}

void TweenState::Complete() {
    if (loops < 0) return;
    _elapsed = delay + Length();
    Seek(Length());
}

void TweenState::Notify(const std::function<void()>& callback) const {
    // A copy, because a callback may replace itself.
    if (callback && IsActive()) std::function{callback}();
}

void ValueTween::StartAt(Vec4 value) {
    // With `_hasStart` set, `Begin` keeps this value and does not ask `get`.
    _start = value;
    _hasStart = true;
    set(value);
}

void ValueTween::Begin() {
    if (!_hasStart) _start = get();
}

void ValueTween::Apply(float t) {
    const float eased = Evaluate(ease, t);
    set(shape ? shape(_start, end, eased, t) : t == 1 ? end : LerpUnclamped(_start, end, eased));
}

void SequenceState::Insert(float time, std::shared_ptr<TweenState> tween) {
    if (tween->loops < 0) throw std::logic_error("An endless tween cannot be part of a sequence");
    tween->isNested = true;
    const float start = time + tween->delay;
    duration = std::max(duration, start + tween->Length());
    // The delay is now part of the start time. Among equal starts the later insertion comes last,
    // so its value wins when playing forward.
    _entries.insert(std::ranges::upper_bound(_entries, start, {}, &Entry::start), {start, std::move(tween)});
}

void SequenceState::Apply(float t) {
    const float time = Clamp01(Evaluate(ease, t)) * duration;
    const bool isForward = time >= std::exchange(_time, time);
    // A callback of an entry may kill the sequence or seek it elsewhere; either one ends this
    // outdated pass.
    for (std::size_t i = 0; i < _entries.size() && IsActive() && _time == time; ++i) {
        const Entry entry = _entries[isForward ? i : _entries.size() - 1 - i];
        entry.tween->Seek(t == 1 ? entry.tween->Length() : time - entry.start);
    }
}

void SequenceState::Reset() {
    _time = 0;
    // Backwards, so that of several tweens on one value the earliest restores its start last.
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) entry->tween->Rewind();
}

void TweenSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;

    const float delta = Time::Delta();
    const float unscaledDelta = Time::UnscaledDelta();
    // Tweens that callbacks add wait for the next frame. The reference stays good when the vector
    // grows, because it points to the state and not to the slot.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (tween.isNested || tween.isPaused) continue;
        try {
            tween.Advance(tween.isUnscaled ? unscaledDelta : delta);
        } catch (...) {
            Log::Exception(std::current_exception(), "in a tween");
            tween.Kill();
        }
    }
    // Active nested tweens leave the list too, since their sequence holds them.
    std::erase_if(_tweens, [](const auto& tween) {
        if (tween->IsActive()) return tween->isNested;
        // Callbacks often hold their own tween's handle.
        tween->onStart = tween->onUpdate = tween->onComplete = {};
        return true;
    });
}

std::vector<Tween> TweenSystem::Find(const std::function<bool(const TweenState&)>& matches) const {
    std::vector<Tween> found;
    for (const auto& tween : _tweens)
        if (!tween->isNested && matches(*tween) && tween->IsActive()) found.emplace_back(tween);
    return found;
}

} // namespace velmora
