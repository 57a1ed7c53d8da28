#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"
#include "engine/tween/Tween.h"

namespace velmora {

/// The clock of one tween or sequence. Game code uses the `Tween` handle.
class TweenState {
public:
    /// `object` is the one whose pooling ends the tween; it may be null.
    TweenState(const Referable& target, const SceneObject* object, float duration, Ease ease);
    virtual ~TweenState() = default;

    bool IsActive() const { return !_isKilled && HasTarget(); }
    bool IsComplete() const { return _position >= Length(); }
    /// With its loops; infinite for an endless tween.
    float Length() const;

    /// Plays on by so many seconds.
    void Advance(float seconds);
    /// Shows the state at that time after the delay. Before 0, a tween that has moved goes back to its start.
    void Seek(float position);
    void Rewind();
    void Complete();
    void Kill() { _isKilled = true; }

    Ref<const Referable> target;
    float duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease;
    bool isUnscaled = false;
    bool isPaused = false;
    bool killsItself = true;
    /// A sequence drives it.
    bool isNested = false;
    std::string id;
    std::function<void()> onStart, onUpdate, onComplete;

protected:
    /// Once, before it first moves.
    virtual void Begin() {}
    /// Shows the state at `t`, from 0 to 1 within one loop.
    virtual void Apply(float) {}
    /// Shows the state before the first loop.
    virtual void Reset() { Apply(0); }

private:
    static constexpr float NotStarted = -1;

    bool HasTarget() const { return target && (!_object || _object->TimesPooled() == _timesPooled); }
    /// Which loop the position lies in.
    int LoopAt(float position) const;
    void Notify(const std::function<void()>& callback) const;

    const SceneObject* _object;
    std::uint32_t _timesPooled;
    double _elapsed = 0;
    float _position = NotStarted;
    bool _hasBegun = false;
    bool _isKilled = false;
};

/// Changes a value of up to four numbers.
class ValueTween final : public TweenState {
public:
    /// The value between `start` and `end`, at the eased progress and the plain time `t`.
    using Shape = std::function<Vec4(Vec4 start, Vec4 end, float eased, float t)>;

    using TweenState::TweenState;

    void StartAt(Vec4 value);

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    /// A straight line when empty.
    Shape shape;
    Vec4 end{0};

private:
    void Begin() override;
    void Apply(float t) override;

    Vec4 _start{0};
    bool _hasStart = false;
};

class SequenceState final : public TweenState {
public:
    using TweenState::TweenState;

    void Insert(float time, std::shared_ptr<TweenState> tween);

    float lastAppendTime = 0;

private:
    struct Entry {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    void Apply(float t) override;
    void Reset() override;

    /// By start time.
    std::vector<Entry> _entries;
    float _time = 0;
};

/// Steps every tween once a frame.
class TweenSystem final : public System {
public:
    void OnPhase(FramePhase phase) override;

    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    /// The active tweens outside sequences that pass the test.
    std::vector<Tween> Find(const std::function<bool(const TweenState&)>& matches) const;

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace velmora
