#pragma once

#include "game/foundation/Singleton.h"
#include "game/widgets/HUDBase.h"

namespace velmora {

class Camera;
class RectTransform;

/// The world canvas of the badges. It keeps their size on the screen as the camera zooms, and hides those out of sight
/// or under a see-through bar of the screen (`ScreenCover`).
class HUDCanvas final : public SingletonComponent<HUDCanvas> {
public:
    /// The badge comes from the pool, so the caller sets all that it shows. Empty in a scene without this canvas.
    template <std::derived_from<HUDBase> T>
    static Ref<T> SpawnHud(Vec3 position) {
        return Spawn(PathAttribute::GetPath<T>(), position).template As<T>();
    }
    /// Does nothing for one that is not shown here.
    static void DespawnHud(const Ref<HUDBase>& hud);

    /// Whether any of its corners is in the camera's view.
    static bool IsRectInsideScreen(const RectTransform& rect, const Camera& camera);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    static Ref<HUDBase> Spawn(std::string_view address, Vec3 position);
    void ScaleWithZoom();

    std::vector<Ref<HUDBase>> _hudBases;

    BOOST_DESCRIBE_CLASS(HUDCanvas, (SingletonComponent<HUDCanvas>), (), (), ())
};

} // namespace velmora
