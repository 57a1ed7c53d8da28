/*
 * Registers the preview cat as a component, with its parts' full types included.
 */
#include "game/effects/PreviewUnitModel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/CostumeChanger.h"

namespace velmora {

VELMORA_COMPONENT(PreviewUnitModel);

} // namespace velmora
