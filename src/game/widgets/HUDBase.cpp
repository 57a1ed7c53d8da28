/*
 * Pops a badge in by growing and fading its canvas group from zero.
 */
#include "game/widgets/HUDBase.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace velmora {
namespace {

constexpr float PopSeconds = 0.3F;
constexpr float FadeSeconds = 0.1F;

} // namespace

VELMORA_COMPONENT(HUDBase);

void HUDBase::PlayShowEffect() {
    // A badge can be enabled again during the effect, and the old tweens would go on changing the
    // same scale and alpha.
    Tweens::Kill(*canvasGroup);
    Tweens::Kill(canvasGroup->GetTransform());
    Tweens::Scale(canvasGroup->GetTransform(), 1, PopSeconds).From(0.0F).SetEase(Ease::OutBack);
    Tweens::Fade(*canvasGroup, 1, FadeSeconds).From(0.0F);
}

} // namespace velmora
