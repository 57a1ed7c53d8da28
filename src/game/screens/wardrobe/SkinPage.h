/*
 * Declares the skin side of the wardrobe page, where the base class drives selection and these
 * overrides supply the skin data.
 */
#pragma once

#include "game/screens/wardrobe/AvatarTabPage.h"

namespace velmora {

/// The wardrobe's page of skins.
class SkinPage final : public AvatarTabPage {
public:
    AvatarType GetAvatarType() const override { return AvatarType::Skin; }
    std::string DefaultId() const override;
    std::string EquippedItemId() const override;
    AvatarItemState CheckState(const std::string& itemId) const override;
    void Refresh() override;

private:
    void Wear(const std::string& itemId) override;
    void ClearNewFlag(const std::string& itemId) override;

    // Holds the cells directly, as skins have no collections to group them.
    Ref<AvatarElementGroup> skins;

    BOOST_DESCRIBE_CLASS(SkinPage, (AvatarTabPage), (), (), (skins))
};

} // namespace velmora
