/*
 * Spawns a unit model for filming, from the given template or the default, and gives it the
 * default's animations.
 */
#include "game/widgets/UnitRenderStudio.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/effects/PreviewUnitModel.h"

namespace velmora {

VELMORA_COMPONENT(UnitRenderStudio);

PreviewUnitModel& UnitRenderStudio::SpawnUnit(const Asset<Template>& unitPrefab) {
    PreviewUnitModel& unit = *SpawnModel(unitPrefab ? unitPrefab : defaultUnitPrefab).GetComponent<PreviewUnitModel>();
    // The default template must be set even when a caller passes its own, since its prototype
    // supplies the controller.
    const auto usual = defaultUnitPrefab->Prototype().GetComponent<PreviewUnitModel>();
    unit.GetAnimator().SetController(usual->GetAnimator().Controller());
    return unit;
}

} // namespace velmora
