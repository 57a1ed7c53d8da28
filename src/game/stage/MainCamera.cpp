/*
 * Drives the game camera: it renders into a texture sized for the screen and glides between
 * targets on request. Requests form a queue whose front is the one being served; a single routine
 * works through it, then returns to the default target and hands back the joystick. Leaving a
 * target means erasing its request, which the routine notices while it waits. The follow camera
 * does the movement, by fading targets in and out.
 */
#include "game/stage/MainCamera.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/foundation/GameEnvironment.h"
#include "game/widgets/Joystick.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

constexpr float TransitionSeconds = 0.3F;
constexpr float ArrivalDistance = 0.05F;
/// How long the camera waits for another request before it gives the joystick back.
constexpr float WatchSeconds = 2;
constexpr int LowQuality = 0;
constexpr int HighQuality = 2;
/// Below this the picture would be too coarse to make out.
constexpr float MinRenderScale = 0.1F;

void SetJoystickOn(bool isOn) {
    if (const auto joystick = Joystick::Instance()) joystick->SetActive(isOn);
}

} // namespace

VELMORA_COMPONENT(MainCamera);

void FocusInfo::Leave() const {
    if (const auto camera = MainCamera::Instance()) camera->Leave(*this);
}

void MainCamera::OnWake() {
    SingletonComponent::OnWake();
    _originSize = cam->OrthographicSize();
    // Whatever the camera follows first at this point is what it returns to after each run of
    // requests.
    if (!followCamera->Targets().empty()) _defaultTarget = followCamera->Targets().front().transform;
}

void MainCamera::OnDisable() {
    cam->SetTargetTexture(nullptr);
    // Forgetting the size makes the next update see a change and build a new texture.
    _cachedScreenSize = Vec2Int(0);
}

void MainCamera::OnUpdate() {
    const float size = cam->OrthographicSize();
    // The new size is stored before the signal is raised, so a listener that reads the cache sees
    // the current value.
    if (std::exchange(_cachedOrthographicSize, size) != size) OnOrthographicSizeChanged.Emit(size);
    if (World::Current().ScreenSize() != _cachedScreenSize) UpdateRenderTextures();
}

float MainCamera::ScaleFactor() const {
    return cam->OrthographicSize() / _originSize;
}

void MainCamera::UpdateRenderTextures() {
    _cachedScreenSize = World::Current().ScreenSize();
    const bool isAndroid = Platform::Current().device->IsAndroid();
    const float scale =
        std::max(GameEnvironment::GetRecommendRenderScale(isAndroid ? LowQuality : HighQuality), MinRenderScale);
    cam->SetTargetTexture(std::make_shared<RenderTexture>(GameEnvironment::GetOptimizedScreenSize(scale)));
    OnUpdateScreenSize.Emit(_cachedScreenSize);
}

FocusInfo MainCamera::FocusOnTarget(Transform& target, bool autoLeave, float duration) {
    const FocusInfo request{target, autoLeave, duration};
    FocusOnTarget(request);
    return request;
}

void MainCamera::FocusOnTarget(const FocusInfo& request) {
    // Only a repeat of the last request is dropped: A, A queues one, while A, B, A queues three.
    if (!_focusTargets.empty() && _focusTargets.back().Transform == request.Transform) return;
    _focusTargets.push_back(request);
    if (!IsFocusing()) RestartFocusRoutine();
}

void MainCamera::FocusOnTargets(const std::vector<FocusInfo>& requests) {
    // The list is taken as a whole or not at all, so a sequence does not mix with one in progress.
    if (IsFocusing()) return;
    for (const FocusInfo& request : requests) FocusOnTarget(request);
}

bool MainCamera::IsCurrentTargetFocusing(const Ref<Transform>& target) const {
    return !_focusTargets.empty() && _focusTargets.front().Transform == target && target && target->Object().IsActive();
}

void MainCamera::Leave(const Transform& target) {
    const auto found = std::ranges::find_if(_focusTargets, [&](const auto& each) { return each.Transform == &target; });
    // The copy outlives the queue entry, which the other overload erases.
    if (found != _focusTargets.end()) Leave(FocusInfo(*found));
}

void MainCamera::Leave(const FocusInfo& request) {
    const auto found = std::ranges::find(_focusTargets, request);
    // A request that leaves by itself cannot be withdrawn; its stay time ends it.
    if (found == _focusTargets.end() || request.AutoLeave) return;
    _focusTargets.erase(found);
    if (!IsFocusing()) RestartFocusRoutine();
}

void MainCamera::RestartFocusRoutine() {
    _focusRoutine.Stop();
    _focusRoutine = StartRoutine(FocusOnTargetsRoutine());
}

Routine MainCamera::FocusOnTargetsRoutine() {
    if (_focusTargets.empty()) co_return;

    while (!_focusTargets.empty()) {
        SetJoystickOn(false);
        while (!_focusTargets.empty()) {
            co_await ServeRoutine(_focusTargets.front());
            co_await NextFrame();
        }
        if (_defaultTarget) ChangeTarget(*_defaultTarget);

        const double end = Time::Now() + WatchSeconds;
        // The joystick stays off during this wait. A request that comes 1.5 seconds after the
        // return is served at once, without the controls flickering on in between.
        co_await WaitUntil([&] { return !_focusTargets.empty() || Time::Now() >= end; });
    }
    SetJoystickOn(true);
}

// The request is taken by value because its queue entry may be erased while this routine is
// suspended.
Routine MainCamera::ServeRoutine(FocusInfo request) {
    if (request.Transform) {
        ChangeTarget(*request.Transform);
        co_await WaitUntil([this] { return HasArrived(); });
    }

    // The stay is counted from the arrival, so a `StayDuration` of 1 gives a full second at the
    // target however long the way was. A manual request waits until it is no longer first or its
    // target is gone or inactive; one without a target ends at once.
    const double end = Time::Now() + request.StayDuration;
    co_await WaitWhile(
        [&] { return IsCurrentTargetFocusing(request.Transform) && (!request.AutoLeave || Time::Now() < end); });

    // A manual request is still first in the queue only when its target has gone away.
    if (!_focusTargets.empty() && _focusTargets.front() == request) _focusTargets.pop_front();
}

bool MainCamera::HasArrived() const {
    return glm::distance(cam->GetTransform().Position2D(), followCamera->TargetPosition()) < ArrivalDistance;
}

void MainCamera::ChangeTarget(Transform& target) {
    // The loop runs over a copy, since removing targets changes the camera's own list.
    for (const FollowCamera::Target& entry : std::vector(followCamera->Targets())) {
        // An entry for the new target is removed without a fade and added afresh below, so it is
        // not listed twice. The others fade out over the same 0.3 seconds in which the new one
        // fades in.
        if (entry.transform == &target)
            followCamera->RemoveTarget(target);
        else if (entry.transform && entry.rate >= 0)
            followCamera->RemoveTarget(*entry.transform, TransitionSeconds);
    }
    followCamera->AddTarget(target, Vec2(1), TransitionSeconds);
}

} // namespace velmora
