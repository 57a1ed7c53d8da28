#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace velmora {

class AvatarEffectList;
class PreviewUnitModel;
class RawImage;
class Template;
class TranslationText;
class UnitRenderStudio;
struct AvatarItem;

/// The top of the wardrobe: the cat trying an item on, what that item gives, and what the player has now.
class AvatarPreviewElement final : public Component {
public:
    void SetSkin(std::string_view id);
    void SetCostume(std::string_view id);
    void UpdateUpperScreenElements(const AvatarItem& selected);

private:
    void OnDisable() override;

    /// Sets the studio up when there is none.
    PreviewUnitModel& PreviewUnit();

    Asset<Template> unitRenderStudioPrefab;
    Ref<RawImage> previewRenderTexture;
    Ref<TranslationText> itemNameText;
    Ref<AvatarEffectList> selectedEffects;
    Ref<AvatarEffectList> currentEffects;

    Ref<UnitRenderStudio> _unitRenderStudio;
    Ref<PreviewUnitModel> _previewUnit;

    BOOST_DESCRIBE_CLASS(AvatarPreviewElement, (Component), (), (),
                         (unitRenderStudioPrefab, previewRenderTexture, itemNameText, selectedEffects, currentEffects))
};

} // namespace velmora
