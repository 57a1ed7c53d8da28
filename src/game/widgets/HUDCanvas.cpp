/*
 * Spawns, tracks and culls the badges of the world canvas. Spawn appends a new badge to _hudBases
 * and DespawnHud takes it out. ScaleWithZoom walks that list when the camera signals a new
 * orthographic size, and OnLateUpdate walks it to show or hide the badges.
 */
#include "game/widgets/HUDCanvas.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/stage/MainCamera.h"
#include "game/widgets/ScreenCover.h"

namespace velmora {

VELMORA_COMPONENT(HUDCanvas);

Ref<HUDBase> HUDCanvas::Spawn(std::string_view address, Vec3 position) {
    const Ref<HUDCanvas> canvas = Instance();
    if (!canvas) return {};
    const auto hud = ResourceService::Instantiate<HUDBase>(address, canvas);
    hud->GetTransform().SetPosition(position);
    return canvas->_hudBases.emplace_back(hud);
}

void HUDCanvas::DespawnHud(const Ref<HUDBase>& hud) {
    const Ref<HUDCanvas> canvas = Instance();
    // The erase count decides whether the badge is destroyed, so a second call for the same badge
    // finds nothing and does not destroy it twice.
    if (canvas && std::erase(canvas->_hudBases, Ref(hud)) > 0) ResourceService::Destroy(hud);
}

bool HUDCanvas::IsRectInsideScreen(const RectTransform& rect, const Camera& camera) {
    const Rect area = rect.WorldRect();
    const Rect view = camera.View();
    return view.Contains(area.min) || view.Contains(area.max) || view.Contains({area.min.x, area.max.y}) ||
           view.Contains({area.max.x, area.min.y});
}

void HUDCanvas::OnStart() {
    if (const auto camera = MainCamera::Instance())
        camera->OnOrthographicSizeChanged.Connect(*this, &HUDCanvas::ScaleWithZoom);
}

void HUDCanvas::ScaleWithZoom() {
    for (const Ref<HUDBase>& hud : _hudBases) hud->GetTransform().SetLocalScale(MainCamera::Instance()->ScaleFactor());
}

void HUDCanvas::OnLateUpdate() {
    const auto camera = MainCamera::Instance();
    if (!camera) return;
    for (const Ref<HUDBase>& hud : _hudBases) {
        const RectTransform& rect = RectTransform::Of(*hud);
        const Camera& view = camera->Cam();
        // A hidden badge is only deactivated and stays in the list, so the next late update tests
        // it again and can bring it back.
        hud->Object().SetActive(IsRectInsideScreen(rect, view) && !ScreenCover::Covers(rect.WorldRect(), view));
    }
}

} // namespace velmora
