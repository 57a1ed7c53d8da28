#pragma once

#include "engine/scene/Asset.h"
#include "game/hotel/facilities/Foothold.h"

namespace velmora {

class Template;
class VipUnit;

/// The pad beside a waiting VIP. Standing still on it opens the invitation.
class VipFoothold final : public Foothold {
public:
    void SetActive(bool isActive) { root->SetActive(isActive); }

    /// Where the VIP waits.
    Transform& VipUnitHolder() const { return *vipUnitHolder; }
    /// A VIP that is never shown. It names the VIP room, and marks where the invited VIP sets off from.
    VipUnit& VipUnitModel() const { return *vipUnitModel; }
    const Asset<Template>& VipUnitPrefab() const { return vipUnitPrefab; }

private:
    void OnEnable() override;
    void OnStayInteractableZone(AnimalUnit& unit) override;
    void OnExitInteractableZone(AnimalUnit& unit) override;

    Ref<SceneObject> root;
    Ref<Transform> vipUnitHolder;
    Ref<VipUnit> vipUnitModel;
    Asset<Template> vipUnitPrefab;

    bool _isPopupRoutineStarted = false;

    BOOST_DESCRIBE_CLASS(VipFoothold, (Foothold), (), (), (root, vipUnitHolder, vipUnitModel, vipUnitPrefab))
};

} // namespace velmora
