/*
 * Runs the loading cover: an iris scaled by tweens, a progress bar and a working cat drawn into a
 * texture. OnEnable resets the bar and shuts the iris, the two Play methods move the iris, and
 * CloseRoutine waits for the tweens before it gives the panel up.
 */
#include "game/widgets/LoadingPanel.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/CostumeChanger.h"
#include "game/effects/PreviewUnitModel.h"
#include "game/foundation/Consts.h"
#include "game/foundation/ResourceService.h"
#include "game/widgets/UnitRenderStudio.h"

namespace velmora {
namespace {

constexpr std::string_view CleanerCostumeName = "Cleaner_White_Lv1";
constexpr float ProgressSeconds = 0.5F;
constexpr float IrisSeconds = 1;
constexpr float LingerSeconds = 0.3F;
/// The scales of the iris between which the picture fades.
constexpr float PictureWholeBelow = 0.004F;
constexpr float PictureGoneAbove = 0.07F;

} // namespace

VELMORA_COMPONENT(LoadingPanel);

void LoadingPanel::OnEnable() {
    progressBar->SetValue(0);
    _progress = 0;
    unmaskTransform->SetLocalScale(0);
    FadePicture();
    ShowCat();
}

void LoadingPanel::ShowCat() const {
    unitImage->SetTexture(unitRenderStudio->TargetTexture());
    const PreviewUnitModel& cat = unitRenderStudio->SpawnUnit();
    cat.GetCostumeChanger().ChangeCostume(CleanerCostumeName);
    cat.GetCostumeChanger().ChangeSkin(Consts::DefaultSkinId);
    cat.GetAnimalModel().SetIsWorking(true);
}

void LoadingPanel::FadePicture() {
    // The bounds are passed in falling order, so alpha drops as the hole grows: scale 0.004 gives
    // 1, 0.037 gives 0.5 and 0.07 gives 0.
    picture->SetAlpha(InverseLerp(PictureGoneAbove, PictureWholeBelow, unmaskTransform->LocalScale().x));
}

void LoadingPanel::SetProgress(float value) {
    _progress = value;
    // The earlier slide is killed so that two tweens never pull the bar to different values.
    _progressTween.Kill();
    _progressTween = Tweens::Slide(*progressBar, value, ProgressSeconds);
}

LoadingPanel& LoadingPanel::PlayOpeningAnimation() {
    _openingTween = Tweens::Scale(*unmaskTransform, 0, IrisSeconds).From(1.0F).SetEase(Ease::OutQuart);
    FadePicture();
    return *this;
}

LoadingPanel& LoadingPanel::PlayClosingAnimation() {
    SetProgress(1);
    _closingTween = Tweens::Scale(*unmaskTransform, 1, IrisSeconds).SetEase(Ease::InQuart);
    return *this;
}

// Starts no iris tween of its own: PlayClosingAnimation has to be called for the iris to open, and
// this waits for that tween before destroying the panel.
Routine LoadingPanel::CloseRoutine() {
    co_await _openingTween;
    // Tests the value shown and not the target, so a bar still on its way to 1 gets a fresh slide
    // of 0.5 seconds.
    if (progressBar->Value() < 1) SetProgress(1);
    co_await _progressTween;
    co_await WaitForSeconds(LingerSeconds);
    co_await _closingTween;
    ResourceService::Destroy(*this);
}

} // namespace velmora
