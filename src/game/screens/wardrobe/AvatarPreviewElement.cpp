/*
 * Runs the wardrobe's live preview and its effect lists. The first skin or costume that is set
 * creates a render studio, connects its texture to the image and spawns the unit; later calls
 * reuse them until OnDisable lets go of all three.
 */
#include "game/screens/wardrobe/AvatarPreviewElement.h"

#include "engine/canvas/RawImage.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/CostumeChanger.h"
#include "game/effects/PreviewUnitModel.h"
#include "game/flow/GameManager.h"
#include "game/foundation/TranslationText.h"
#include "game/save/UserData.h"
#include "game/screens/wardrobe/AvatarEffectList.h"
#include "game/screens/wardrobe/AvatarItem.h"
#include "game/widgets/UnitRenderStudio.h"

namespace velmora {
namespace {

constexpr float StudioReleaseDelay = 0.1F;

} // namespace

VELMORA_COMPONENT(AvatarPreviewElement);

PreviewUnitModel& AvatarPreviewElement::PreviewUnit() {
    // `_previewUnit` is set and cleared together with the studio, so testing the studio covers
    // both.
    if (!_unitRenderStudio) {
        _unitRenderStudio =
            ResourceService::Instantiate<UnitRenderStudio>(unitRenderStudioPrefab, GameManager::Instance());
        previewRenderTexture->SetTexture(_unitRenderStudio->TargetTexture());
        _previewUnit = _unitRenderStudio->SpawnUnit();
    }
    return *_previewUnit;
}

void AvatarPreviewElement::OnDisable() {
    // The image drops the texture first, as the studio that renders it is about to be destroyed.
    previewRenderTexture->SetTexture({});
    _previewUnit = nullptr;
    // The member is emptied at once although the studio lives on for 0.1 seconds. Setting an item
    // within that time therefore builds a new studio and does not pick up the one on its way out.
    ResourceService::Destroy(std::exchange(_unitRenderStudio, nullptr), StudioReleaseDelay);
}

void AvatarPreviewElement::SetSkin(std::string_view id) {
    PreviewUnit().GetCostumeChanger().ChangeSkin(id);
}

void AvatarPreviewElement::SetCostume(std::string_view id) {
    PreviewUnit().GetCostumeChanger().ChangeCostume(id);
}

void AvatarPreviewElement::UpdateUpperScreenElements(const AvatarItem& selected) {
    itemNameText->SetText(selected.Name);
    selectedEffects->Show(AvatarEffectInfo::GetAvatarEffectInfo(selected.Type, selected.Id));
    // Comes from the save and does not depend on the selected item.
    currentEffects->Show(UserData::GetFromMain<UserGrowthData>().UpdateAvatarEffects());
}

} // namespace velmora
