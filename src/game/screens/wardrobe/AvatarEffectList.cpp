/*
 * Fills one line for each description an AvatarEffectInfo yields, with its icon and text.
 */
#include "game/screens/wardrobe/AvatarEffectList.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/save/InterfaceExtends.h"
#include "game/widgets/IconTextElement.h"

namespace velmora {

VELMORA_COMPONENT(AvatarEffectLine);
VELMORA_COMPONENT(AvatarEffectList);

void AvatarEffectLine::Refresh(const AvatarEffectInfo::Description& effect) {
    element->SetIcon(InterfaceExtends::LoadIconSprite(effect.IconPath));
    element->SetText(effect.Text);
}

void AvatarEffectList::Show(const AvatarEffectInfo& effects) {
    RefreshContent(effects.GetDescriptions());
    // Tested after RefreshContent, so that it reflects the new lines and not those of the previous
    // item.
    if (defaultDesc) defaultDesc->SetActive(ElementBehaviors().empty());
}

} // namespace velmora
