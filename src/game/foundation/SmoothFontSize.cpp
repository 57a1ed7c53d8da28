/*
 * Recomputes a label's font size on each update and sets it only when it differs.
 */
#include "game/foundation/SmoothFontSize.h"

#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(SmoothFontSize);

void SmoothFontSize::OnUpdate() {
    constexpr float ShrinkPerCharacter = 0.05F;
    if (!textMesh) return;

    // Nine characters against a threshold of 5 give 0.2, so 0.16 with the default sizes.
    const float shrink = static_cast<float>(textMesh->CharacterCount() - threshold) * ShrinkPerCharacter;
    const float size = std::max(Lerp(maxFontSize, minFontSize, shrink), minFontSize);
    if (size != textMesh->FontSize()) textMesh->SetFontSize(size);
}

} // namespace velmora
