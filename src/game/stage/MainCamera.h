#pragma once

#include "engine/core/Signal.h"
#include "game/foundation/Singleton.h"

#include <deque>

namespace velmora {

class Camera;
class FollowCamera;
class RenderTexture;

/// A request to look at something.
struct FocusInfo {
    Ref<velmora::Transform> Transform;
    /// It ends by itself `StayDuration` seconds after the camera has arrived. Otherwise its owner calls `Leave`.
    bool AutoLeave = false;
    float StayDuration = 0;

    void Leave() const;

    bool operator==(const FocusInfo& other) const {
        return Transform == other.Transform && AutoLeave == other.AutoLeave;
    }
};

/// The camera of the hotel. It follows the player, and serves focus requests in turn with the joystick off.
class MainCamera final : public SingletonComponent<MainCamera> {
public:
    Camera& Cam() const { return *cam; }
    FollowCamera& GetFollowCamera() const { return *followCamera; }
    /// The zoom relative to the start; above 1 shows more.
    float ScaleFactor() const;

    /// Ignored when the last request in the queue has the same target.
    FocusInfo FocusOnTarget(Transform& target, bool autoLeave, float duration);
    void FocusOnTarget(const FocusInfo& request);
    /// Ignored as a whole while the camera is busy.
    void FocusOnTargets(const std::vector<FocusInfo>& requests);

    bool IsCurrentTargetFocusing(const Ref<Transform>& target) const;
    /// From the first request until the joystick is back.
    bool IsFocusing() const { return _focusRoutine.IsRunning(); }

    /// A request that leaves by itself cannot be released.
    void Leave(const Transform& target);
    void Leave(const FocusInfo& request);
    void RestartFocusRoutine();

    Signal<float> OnOrthographicSizeChanged;
    /// The camera has a new render texture for a screen of this size.
    Signal<Vec2> OnUpdateScreenSize;

protected:
    void OnWake() override;
    void OnDisable() override;

private:
    void OnUpdate() override;

    void UpdateRenderTextures();
    Routine FocusOnTargetsRoutine();
    Routine ServeRoutine(FocusInfo request);
    bool HasArrived() const;
    void ChangeTarget(Transform& target);

    Ref<Camera> cam;
    Ref<FollowCamera> followCamera;

    float _originSize = 0;
    float _cachedOrthographicSize = 0;
    Vec2Int _cachedScreenSize{0};
    Ref<Transform> _defaultTarget;
    /// The first is being served.
    std::deque<FocusInfo> _focusTargets;
    RoutineHandle _focusRoutine;

    BOOST_DESCRIBE_CLASS(MainCamera, (SingletonComponent<MainCamera>), (), (), (cam, followCamera))
};

} // namespace velmora
