/*
 * Declares the costume side of the wardrobe page: the base class drives selection and equipping,
 * and these overrides supply the costume data.
 */
#pragma once

#include "game/screens/wardrobe/AvatarTabPage.h"

namespace velmora {

class CostumeCollectionElementGroup;

/// The wardrobe's page of costumes, a row for each collection.
class CostumePage final : public AvatarTabPage {
public:
    AvatarType GetAvatarType() const override { return AvatarType::Costume; }
    std::string DefaultId() const override;
    std::string EquippedItemId() const override;
    AvatarItemState CheckState(const std::string& itemId) const override;
    void Refresh() override;

private:
    void Wear(const std::string& itemId) override;
    void ClearNewFlag(const std::string& itemId) override;

    // Each element is a whole collection holding its own list of cells, so Refresh hands over rows
    // and not single costumes.
    Ref<CostumeCollectionElementGroup> collections;

    BOOST_DESCRIBE_CLASS(CostumePage, (AvatarTabPage), (), (), (collections))
};

} // namespace velmora
