#include "playtest/player/Lessons.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialFocus.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/PopupManager.h"
#include "playtest/player/Hand.h"

namespace velmora {
namespace {

/// What a person takes to see where the light has settled.
constexpr double LookingTime = 0.5;
/// How long a popup that opens during a lesson is left alone, for the lesson to light something on it.
constexpr double PatienceWithPopup = 2;
/// In pixels: the hole is still closing in while it moves more than this between two looks.
constexpr float SettledPixels = 2;

Ref<TutorialManager> Manager() {
    return TutorialManager::Instance();
}

std::optional<Vec2> LitPixel() {
    const Ref<TutorialManager> manager = Manager();
    if (!manager || !manager->Tool().Focus) return {};
    const TutorialFocus& focus = *manager->Tool().Focus;
    if (!focus.Object().IsActive() || !focus.Target()) return {};

    const Vec2 pixel = Canvas::ScreenCamera().WorldToScreen(focus.Target()->WorldRect().Center());
    const SceneObject* hit = PointerSystem::ObjectAt(pixel);
    return hit && hit->IsAtOrBelow(focus.Object()) ? std::optional(pixel) : std::nullopt;
}

} // namespace

bool Lessons::Follow(Hand& hand) {
    return PressLit(hand) || IsWatching();
}

bool Lessons::PressLit(Hand& hand) {
    const std::optional<Vec2> pixel = LitPixel();
    if (!pixel) return false;

    const double now = Time::UnscaledNow();
    if (glm::distance(*pixel, _litPixel) > SettledPixels) _litSince = now;
    _litPixel = *pixel;
    if (now - _litSince >= LookingTime) {
        hand.Tap(*pixel);
        _litPixel = Vec2(-1);
    }
    return true;
}

bool Lessons::IsWatching() {
    const Ref<TutorialManager> manager = Manager();
    if (!manager || manager->RunningKey().empty() || !PopupManager::IsAnyOpenPopup()) {
        _watchedPopup = nullptr;
        return false;
    }
    const PopupBase* top = PopupManager::OpenPopups().back().Get();
    if (top != _watchedPopup) {
        _watchedPopup = top;
        _watchedSince = Time::UnscaledNow();
    }
    return Time::UnscaledNow() - _watchedSince < PatienceWithPopup;
}

bool Lessons::IsPointedAt(const Chore& chore) {
    const Ref<TutorialManager> manager = Manager();
    if (!manager || !chore.subject) return false;
    const SceneObject& subject = chore.subject->Object();
    return std::ranges::any_of(manager->Tool().Arrows(), [&](const Ref<TutorialArrow>& arrow) {
        const Ref<Transform>& target = arrow->Target();
        return target && (target->Object().IsAtOrBelow(subject) || subject.IsAtOrBelow(target->Object()));
    });
}

} // namespace velmora
