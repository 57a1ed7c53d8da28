#pragma once

#include "engine/tween/Tween.h"
#include "game/foundation/TranslationText.h"
#include "game/widgets/BackKeyManager.h"

namespace velmora {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
struct Sprite;

/// A speech bubble that points at a spot and stays on the screen. Chain `Show`, its contents and `Build`. A tap or the
/// back key closes it; it does not count as a popup.
class Tooltip final : public Component, public IBackKeyListener {
public:
    static constexpr PathAttribute::Of<Tooltip> Path{"Prefabs/Common/UI/Tooltip/"};

    static Tooltip& Show(Vec3 targetWorldPosition);

    Tooltip& SetTitle(std::string title, Asset<Sprite> icon = {});
    Tooltip& AddText(std::string languageCode, TranslationText::Formatter filter = {});
    Tooltip& AddElement(const Asset<Template>& element);
    Tooltip& Build(TooltipBuildType buildType = TooltipBuildType::Default);

    void Close();
    void Close(float delay);
    void OnPressedBackKey() override { Close(); }

    RectTransform& Root() const { return *root; }
    RectTransform& Tail() const { return *tail; }

private:
    void OnWake() override;

    void Init(Vec3 targetWorldPosition);
    float WidthFittedToTitle() const;
    void PlaceAtTarget();
    void PlayAppearing();

    Ref<Button> backgroundPanel;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> root;
    Ref<SceneObject> contents;
    Ref<RectTransform> tail;
    Asset<Template> textPrefab;
    Ref<TranslationText> titleText;
    Ref<Image> titleIcon;

    bool _isClosing = false;
    float _defaultRootWidth = 0;
    /// In the popup layer's space.
    Vec2 _target{0};
    Vec2 _rootPosition{0};
    std::vector<Ref<SceneObject>> _items;

    BOOST_DESCRIBE_CLASS(Tooltip, (Component), (), (),
                         (backgroundPanel, canvasGroup, root, contents, tail, textPrefab, titleText, titleIcon))
};

} // namespace velmora
