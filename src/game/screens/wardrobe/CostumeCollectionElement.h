#pragma once

#include "game/screens/wardrobe/AvatarElement.h"

namespace velmora {

class Text;
class TranslationText;
struct CostumeCollectionRow;

struct CostumeCollectionElementData {
    const CostumeCollectionRow* Collection;
    std::vector<AvatarElementData> Costumes;
};

/// A collection in the wardrobe: its name, what owning all of it gives, and its costumes.
class CostumeCollectionElement final : public ElementBehavior<CostumeCollectionElementData> {
public:
    void Refresh(const CostumeCollectionElementData& data) override;

private:
    Ref<TranslationText> collectionNameText;
    Ref<Text> collectionPossessionEffectText;
    Ref<AvatarElementGroup> costumeElements;

    BOOST_DESCRIBE_CLASS(CostumeCollectionElement, (ElementBehavior<CostumeCollectionElementData>), (), (),
                         (collectionNameText, collectionPossessionEffectText, costumeElements))
};

/// The list of the collections.
class CostumeCollectionElementGroup final : public ElementGroupBehavior<CostumeCollectionElement> {
    BOOST_DESCRIBE_CLASS(CostumeCollectionElementGroup, (ElementGroupBehavior<CostumeCollectionElement>), (), (), ())
};

} // namespace velmora
