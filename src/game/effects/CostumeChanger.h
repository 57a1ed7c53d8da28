#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/foundation/Enums.h"

#include <optional>

namespace velmora {

class DataReader;
class SpriteLibrary;
class SpriteRenderer;
struct DataNode;
struct Sprite;
struct SpriteLibraryAsset;

/// Dresses a cat's model: the skin gives its own body and faces, and a costume the pieces worn over them.
/// It also works on a model that has not woken yet.
class CostumeChanger final : public Component {
public:
    /// One part of the model: the child object that is named after it.
    struct CostumePartInfo {
        UnitCostumePart Part;
        /// One of the cat's own body parts.
        bool IsDefaultPart;
        Ref<SpriteRenderer> PartRenderer;
    };

    void ChangeSkin(std::string_view skinName);
    void ChangeSpriteLibrary(Asset<SpriteLibraryAsset> library);

    /// An empty name or "None" takes every costume off. Throws for a costume that the table lacks.
    void ChangeCostume(std::string_view costumeName);
    /// What it wears, by the name that it was dressed by.
    const std::string& Costume() const { return costume; }

    /// Takes the other model's skin and what it wears. The other may be a template's own.
    void CopyCostume(const CostumeChanger& other);

    void SetExpression(AnimalExpressionType expression);
    /// The face of an animation, which covers the expression until it is taken away again.
    void SetPassingExpression(std::optional<AnimalExpressionType> expression);

    void ReadFrom(const DataNode& node, const DataReader& reader);

private:
    void OnWake() override;
    void OnEnable() override { SetExpression(AnimalExpressionType::Default); }

    void Undress(const CostumePartInfo& part);
    void Dress(const CostumePartInfo& part, const std::string& spriteName);
    Asset<Sprite> SkinSprite(UnitCostumePart part) const;
    void ShowFace();

    Ref<SpriteLibrary> spriteLibraryTarget;
    Ref<SpriteRenderer> eyesRenderer;
    Ref<SpriteRenderer> mouthRenderer;
    /// The costume that it wears; content may name the first.
    std::string costume;

    std::vector<CostumePartInfo> _parts;
    AnimalExpressionType _expressionType = AnimalExpressionType::Default;
    std::optional<AnimalExpressionType> _passingExpression;

    BOOST_DESCRIBE_CLASS(CostumeChanger, (Component), (), (),
                         (spriteLibraryTarget, eyesRenderer, mouthRenderer, costume))
};

} // namespace velmora
