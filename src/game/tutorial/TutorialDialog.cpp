/*
 * Shows the panel, types its text against the clock and holds the calling routine until the player
 * taps. Talk and TypeRoutine both watch _isTapped, which a click sets, and each clears it before
 * its own wait.
 */
#include "game/tutorial/TutorialDialog.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {
namespace {

constexpr float FadeSeconds = 0.2F;
constexpr float ShakeSeconds = 1;
constexpr float ShakeStrength = 100;
constexpr double SecondsPerCharacter = 0.04;
constexpr float LingerSeconds = 0.05F;

} // namespace

VELMORA_COMPONENT(TutorialDialog);

Routine TutorialDialog::Talk(std::string text, Emotion emotion, std::function<void()> onAnimationDone) {
    Object().SetActive(true);
    Tweens::Fade(*canvasGroup, 1, FadeSeconds).From(0.0F);
    animator->SetBool("IsTalking", true);
    animator->SetBool("IsAngry", emotion == Emotion::Angry);
    // Ends a shake left from an earlier line, so that two never overlap.
    Tweens::Kill(*portrait, true);
    if (emotion == Emotion::Angry)
        Tweens::ShakeAnchoredPosition(*portrait, ShakeSeconds, {.strength = Vec3(ShakeStrength)});

    talkText->SetText(std::move(text));
    co_await TypeRoutine();
    animator->SetBool("IsTalking", false);
    if (onAnimationDone) onAnimationDone();

    // Forgets the tap that cut the typing short, or it would close the panel too.
    _isTapped = false;
    co_await WaitUntil([this] { return _isTapped; });
    co_await WaitForSeconds(LingerSeconds);
    Object().SetActive(false);
}

Routine TutorialDialog::TypeRoutine() {
    _isTapped = false;
    const double start = Time::UnscaledNow();
    for (int count = 0; count < talkText->CharacterCount() && !_isTapped;) {
        talkText->SetVisibleCharacters(count);
        co_await NextFrame();
        // Taken from elapsed time, not frames: after 0.1 s, 0.1 / 0.04 gives 2 characters.
        count = static_cast<int>((Time::UnscaledNow() - start) / SecondsPerCharacter);
    }
    talkText->SetVisibleCharacters(std::nullopt);
}

} // namespace velmora
