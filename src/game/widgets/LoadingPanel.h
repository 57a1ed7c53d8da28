#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/foundation/PathAttribute.h"

namespace velmora {

class CanvasGroup;
class RawImage;
class Slider;
class UnitRenderStudio;

/// Covers the screen while the game boots or a hotel loads. An iris closes over the old scene and opens over the new.
/// It starts closed.
class LoadingPanel final : public Component {
public:
    static constexpr PathAttribute::Of<LoadingPanel> Path{"Prefabs/Common/UI/"};

    /// The bar slides there.
    void SetProgress(float value);
    /// Where the bar is sliding to.
    float Progress() const { return _progress; }
    /// Closes the iris.
    LoadingPanel& PlayOpeningAnimation();
    /// Fills the bar and opens the iris.
    LoadingPanel& PlayClosingAnimation();
    /// Returns the panel to the pool once the bar is full and the iris at rest.
    void Close() { StartRoutine(CloseRoutine()); }

    bool IsAnimationShowing() const { return _openingTween.IsActive() || _closingTween.IsActive(); }

private:
    void OnEnable() override;
    void OnLateUpdate() override { FadePicture(); }

    void ShowCat() const;
    /// The hole is cut in a plain cover, so the picture on that cover makes way as the hole appears.
    void FadePicture();
    Routine CloseRoutine();

    Ref<CanvasGroup> picture;
    Ref<UnitRenderStudio> unitRenderStudio;
    Ref<RawImage> unitImage;
    Ref<Slider> progressBar;
    /// The hole: at scale 0 the screen is covered, at 1 it is clear.
    Ref<Transform> unmaskTransform;

    Tween _openingTween;
    Tween _closingTween;
    Tween _progressTween;
    float _progress = 0;

    BOOST_DESCRIBE_CLASS(LoadingPanel, (Component), (), (),
                         (picture, unitRenderStudio, unitImage, progressBar, unmaskTransform))
};

} // namespace velmora
