/*
 * Switches stars on while the count lasts, so zero or less hides them all.
 */
#include "game/widgets/GradeStar.h"

#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(GradeStar);

void GradeStar::SetStarsCount(int count) {
    for (const Ref<SceneObject>& star : gradeStars) star->SetActive(count-- > 0);
}

} // namespace velmora
