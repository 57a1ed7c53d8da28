/*
 * Fades the popup's canvas group in and out and muffles the music in between. Muffle records the
 * state in _isMuffling, so OnDisable lifts the muffling only when CloseAnimation has not done so
 * already.
 */
#include "game/widgets/FullScreenPopup.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AudioManager.h"

namespace velmora {
namespace {

constexpr float FadeInSeconds = 0.2F;
constexpr float FadeOutSeconds = 0.15F;

} // namespace

VELMORA_COMPONENT(FullScreenPopup);

void FullScreenPopup::OnDisable() {
    PopupBase::OnDisable();
    // A popup that goes with its scene plays no close animation.
    if (_isMuffling && AudioManager::Existing()) Muffle(false);
}

void FullScreenPopup::Muffle(bool muffles) {
    _isMuffling = muffles;
    AudioManager::MuffleBgm(muffles);
}

Routine FullScreenPopup::OpenAnimation() {
    Muffle(true);
    co_await Tweens::Fade(*Frame().canvasGroup, 1, FadeInSeconds).From(0.0F);
}

Routine FullScreenPopup::CloseAnimation() {
    Muffle(false);
    // Starts from the alpha the group has now, so a popup that is only partly faded in does not
    // flash to full first.
    co_await Tweens::Fade(*Frame().canvasGroup, 0, FadeOutSeconds);
}

} // namespace velmora
