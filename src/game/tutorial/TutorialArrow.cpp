#include "game/tutorial/TutorialArrow.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/widgets/ScreenCover.h"

namespace velmora {
namespace {

/// The part of the viewport in which the arrow stays, as far as the bars at the top of the screen leave it free.
constexpr float ViewportMin = 0.1F;
constexpr float ViewportMax = 0.9F;
/// The share of the viewport's height that the arrow keeps from the bars, about its own length.
constexpr float CoverMargin = 0.08F;

Vec2 HighestInViewport() {
    return {ViewportMax, std::min(ViewportMax, ScreenCover::FreeTop() - CoverMargin)};
}

// What each fixed step adds to the opacity, and how much of the remaining way it goes.
constexpr float FadeStep = 0.05F;
constexpr float MoveShare = 0.3F;
constexpr float TurnShare = 0.2F;

constexpr double BobRadiansPerSecond = 6;
constexpr float BobDistance = 20;
constexpr float PulseMin = 0.98F;
constexpr float PulseMax = 1.08F;
constexpr float PulseLead = 0.1F;

constexpr Vec2 Down{0, -1};

} // namespace

VELMORA_COMPONENT(TutorialArrow);

void TutorialArrow::Init(Camera& worldCam) {
    _worldCam = worldCam;
}

void TutorialArrow::FollowTarget(Transform& followed, Vec2 startOffset) {
    _target = followed;
    FollowTarget(followed.Position2D(), startOffset);
}

void TutorialArrow::FollowTarget(Vec2 worldPosition, Vec2 startOffset) {
    _targetPosition = worldPosition;
    _currentPosition = worldPosition + startOffset;
    OnFixedUpdate();
    Place();
}

void TutorialArrow::ClearTarget() {
    _target = nullptr;
    _targetPosition.reset();
}

void TutorialArrow::OnFixedUpdate() {
    if (!_worldCam) return;
    if (_target) _targetPosition = _target->Position2D();

    canvasGroup->SetAlpha(canvasGroup->Alpha() + (_targetPosition ? FadeStep : -FadeStep));
    Object().SetActive(canvasGroup->Alpha() > 0);
    if (!_targetPosition) return;

    const Vec2 inViewport = _worldCam->WorldToViewport(*_targetPosition);
    const bool isInSight = inViewport == glm::clamp(inViewport, Vec2(ViewportMin), HighestInViewport());
    const Vec2 fromCentre = _currentPosition - _worldCam->View().Center();
    const Vec2 heading = isInSight || fromCentre == Vec2(0) ? Down : glm::normalize(fromCentre);

    _currentPosition = Lerp(_currentPosition, *_targetPosition + (isInSight ? offset : Vec2(0)), MoveShare);
    const float aimAngle = glm::degrees(std::atan2(heading.y, heading.x)) + 90;
    _currentAngle += std::remainder(aimAngle - _currentAngle, 360.0F) * TurnShare;
    Bob(heading);
}

// Every frame and after the camera has moved, or an arrow at the edge would tremble.
void TutorialArrow::Place() const {
    if (!_worldCam || !_targetPosition) return;
    const Vec2 inViewport =
        glm::clamp(_worldCam->WorldToViewport(_currentPosition), Vec2(ViewportMin), HighestInViewport());
    parent->GetTransform().SetPosition(_worldCam->ViewportToWorld(inViewport));
}

void TutorialArrow::Bob(Vec2 heading) const {
    const auto swing = static_cast<float>(std::sin(Time::Now() * BobRadiansPerSecond) * 0.5 + 0.5);
    const float backwards = glm::radians(_currentAngle + 90);
    child->SetAnchoredPosition(Vec2(std::cos(backwards), std::sin(backwards)) * BobDistance * swing);
    child->GetTransform().SetLocalEulerAngles({0, 0, _currentAngle});

    const float flatness = isSkew ? Lerp(1.0F, TileSize.y, std::abs(heading.x)) : 1;
    parent->GetTransform().SetLocalScale({1, flatness, 1});
    child->GetTransform().SetLocalScale((2 - flatness) * Lerp(PulseMin, PulseMax, swing + PulseLead));
}

} // namespace velmora
