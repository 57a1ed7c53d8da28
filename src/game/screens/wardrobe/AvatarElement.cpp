/*
 * Draws one wardrobe item from its data: icon, marks, red dot and click action. The cell decides
 * nothing about selection or ownership, so whoever builds the data must refresh it when either
 * changes.
 */
#include "game/screens/wardrobe/AvatarElement.h"

#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/progression/RedDot.h"
#include "game/save/InterfaceExtends.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

VELMORA_COMPONENT(AvatarElement);
VELMORA_COMPONENT(AvatarElementGroup);

void AvatarElement::Refresh(const AvatarElementData& data) {
    const AvatarItem& item = data.Item;
    Object().SetName(item.Id);
    iconImage->SetSprite(InterfaceExtends::LoadIconSprite(item.UIIconPath));
    selectedOutline->SetActive(data.IsSelected);
    // The state is a single value, so at most one of these three marks shows, whereas the
    // selection outline is independent of them.
    lockImage->SetActive(data.State == AvatarItemState::NotOwned);
    equippedImage->SetActive(data.State == AvatarItemState::Equipped);
    subEquippedImage->SetActive(data.State == AvatarItemState::SubEquipped);
    // Types other than Skin use the costume condition.
    redDot->SetClassUnlockCondition(
        item.Type == AvatarType::Skin ? ConditionType::NewSkinItem : ConditionType::NewCostumeItem, item.Id);
    button->SetOnClickAction(data.OnClick);
}

} // namespace velmora
