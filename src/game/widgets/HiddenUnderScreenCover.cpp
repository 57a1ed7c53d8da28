#include "game/widgets/HiddenUnderScreenCover.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/stage/MainCamera.h"
#include "game/widgets/ScreenCover.h"

namespace velmora {

VELMORA_COMPONENT(HiddenUnderScreenCover);

void HiddenUnderScreenCover::OnLateUpdate() {
    group->SetAlpha(IsCovered() ? 0 : 1);
}

/// Each shown part counts with its own place: the label's own rect reaches well beyond its lines.
bool HiddenUnderScreenCover::IsCovered() {
    const auto camera = MainCamera::Instance();
    if (!camera) return false;
    for (SceneObject& part : Object().Children())
        if (part.IsActiveSelf() && ScreenCover::Covers(RectTransform::Of(part).WorldRect(), camera->Cam())) return true;
    return false;
}

} // namespace velmora
