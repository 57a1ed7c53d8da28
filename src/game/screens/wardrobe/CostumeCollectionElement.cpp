/*
 * Fills one collection's row from its table data and the costume cells the page prepared.
 */
#include "game/screens/wardrobe/CostumeCollectionElement.h"

#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/TranslationText.h"
#include "game/save/AvatarEffectInfo.h"
#include "game/tables/CostumeCollectionTable.h"

namespace velmora {

VELMORA_COMPONENT(CostumeCollectionElement);
VELMORA_COMPONENT(CostumeCollectionElementGroup);

void CostumeCollectionElement::Refresh(const CostumeCollectionElementData& data) {
    // Only this collection is added to the effect, so the text tells what it gives without
    // checking whether the player owns it.
    AvatarEffectInfo effect;
    effect.AddPossession(*data.Collection);
    const auto lines = effect.GetDescriptions();

    collectionNameText->SetText(data.Collection->CollectionName);
    // Just the first line is shown, or nothing when there is none.
    collectionPossessionEffectText->SetText(lines.empty() ? "" : lines.front().Text);
    costumeElements->RefreshContent(data.Costumes);
}

} // namespace velmora
