/*
 * Swaps the sprites of a cat's child objects to show a skin, a costume and a face. ReadFrom ties
 * each costume part to its renderer, and every later change of clothes walks that list, so it must
 * run first. The skin's sprite library supplies the body parts and faces, while costume pieces
 * come from an atlas by the names in the costume table. Each change of expression ends in
 * ShowFace, which draws the eyes and mouth anew.
 */
#include "game/effects/CostumeChanger.h"

#include "engine/animation/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/ResourceService.h"
#include "game/tables/CostumePartsTable.h"

namespace velmora {

VELMORA_COMPONENT(CostumeChanger);

namespace {

/// As a costume it is the bare cat, and as a part's sprite it hides the part.
constexpr std::string_view None = "None";

bool IsBare(std::string_view costumeName) {
    return costumeName.empty() || costumeName == None;
}

} // namespace

void CostumeChanger::ReadFrom(const DataNode& node, const DataReader& reader) {
    reader.ReadFields(node, *this);
    // Inactive children are searched too, since a part that is not worn is an inactive object.
    const auto renderers = GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<UnitCostumePart>>([&](auto part) {
        const auto found =
            std::ranges::find_if(renderers, [&](auto& each) { return each->Object().Name() == part.name; });
        if (found == renderers.end()) node.Fail(std::string("the model has no sprite called ") + part.name);
        UnitDefaultPart bodyPart{};
        // A part is the cat's own when UnitDefaultPart has an enumerator of the same name; the
        // value put in bodyPart is not used.
        _parts.push_back({part.value, boost::describe::enum_from_string(part.name, bodyPart), *found});
    });
}

void CostumeChanger::OnWake() {
    // The copy keeps the argument apart from the field that ChangeCostume overwrites.
    ChangeCostume(std::string(costume));
}

void CostumeChanger::ChangeSkin(std::string_view skinName) {
    const std::string address = "Sprites/Animals/SpriteLibraryAssets/" + std::string(skinName);
    ChangeSpriteLibrary(ResourceService::LoadAsset<SpriteLibraryAsset>(address));
}

void CostumeChanger::ChangeSpriteLibrary(Asset<SpriteLibraryAsset> library) {
    spriteLibraryTarget->SetLibrary(std::move(library));
    // This puts the skin's sprite over any costume piece on a body part, so CopyCostume changes
    // the library before it dresses the cat.
    for (const CostumePartInfo& part : _parts)
        if (part.IsDefaultPart) part.PartRenderer->SetSprite(SkinSprite(part.Part));
    ShowFace();
}

void CostumeChanger::ChangeCostume(std::string_view costumeName) {
    for (const CostumePartInfo& part : _parts) {
        if (IsBare(costumeName))
            Undress(part);
        else
            Dress(part, CostumePartsTable::Instance().GetPartSpriteNameByCostumeNameAndPart(costumeName, part.Part));
    }
    // Set after the loop, so that a costume the table lacks throws while the former name still
    // stands.
    costume = costumeName;
    SetExpression(AnimalExpressionType::Default);
}

void CostumeChanger::Undress(const CostumePartInfo& part) {
    if (part.IsDefaultPart) part.PartRenderer->SetSprite(SkinSprite(part.Part));
    part.PartRenderer->Object().SetActive(part.IsDefaultPart);
}

// An empty sprite name and "None" differ only for the cat's own parts: empty shows the skin's
// sprite, and "None" hides the part. Other parts are hidden by both, except the tool, which stays
// as it was.
void CostumeChanger::Dress(const CostumePartInfo& part, const std::string& spriteName) {
    SpriteRenderer& renderer = *part.PartRenderer;
    if (!IsBare(spriteName)) {
        renderer.SetSprite(ResourceService::LoadAsset<Sprite>("IngameAtlas[" + spriteName + "]"));
        renderer.Object().SetActive(true);
    } else if (part.IsDefaultPart) {
        renderer.SetSprite(SkinSprite(part.Part));
        renderer.Object().SetActive(spriteName != None);
    } else if (part.Part != UnitCostumePart::Tool) {
        renderer.Object().SetActive(false);
    }
}

void CostumeChanger::CopyCostume(const CostumeChanger& other) {
    ChangeSpriteLibrary(other.spriteLibraryTarget->Library());
    // Dressed by name, because a template's own model never wakes and so never puts its costume on.
    const std::string costumeName = other.costume;
    // ChangeCostume resets the expression, so this model's own one is saved and put back.
    const AnimalExpressionType expression = _expressionType;
    // Undressing first clears a tool that the new costume does not name, which Dress would leave
    // in place.
    ChangeCostume(None);
    ChangeCostume(costumeName);
    SetExpression(expression);
}

void CostumeChanger::SetExpression(AnimalExpressionType expression) {
    _expressionType = expression;
    ShowFace();
}

void CostumeChanger::SetPassingExpression(std::optional<AnimalExpressionType> expression) {
    _passingExpression = expression;
    ShowFace();
}

Asset<Sprite> CostumeChanger::SkinSprite(UnitCostumePart part) const {
    return spriteLibraryTarget->GetSprite("Cat", boost::describe::enum_to_string(part, ""));
}

void CostumeChanger::ShowFace() {
    const char* label = boost::describe::enum_to_string(_passingExpression.value_or(_expressionType), "");
    eyesRenderer->SetSprite(spriteLibraryTarget->GetSprite("Expression_Eyes", label));
    mouthRenderer->SetSprite(spriteLibraryTarget->GetSprite("Expression_Mouth", label));
}

} // namespace velmora
