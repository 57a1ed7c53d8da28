/*
 * Draws one cell of the ability ladder, as a rung or as the foot, and the line that fills through
 * it. SetData and SetToFooter first switch the parts on or off, then set the fill to empty or full
 * from the saved ability level. FillToFullRoutine later animates the same fill through SetFill, so
 * the marks follow one rule in both cases.
 */
#include "game/screens/ability/AbilityElement.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "game/foundation/Translation.h"
#include "game/save/InterfaceExtends.h"
#include "game/save/UserData.h"
#include "game/tables/AbilityInfoTable.h"
#include "game/tables/AbilityUpgradeTable.h"

namespace velmora {
namespace {

constexpr float NodeHeight = 0.5F;

int CurrentLevel() {
    return UserData::GetFromMain<UserGrowthData>().AbilityLevel();
}

} // namespace

VELMORA_COMPONENT(AbilityElement);

void AbilityElement::SetData(const AbilityUpgradeRow& row) {
    const AbilityInfoRow& ability = AbilityInfoTable::Instance().GetDataByUpgradeType(row.UpgradeType);
    ShowParts(true, row.IsMajor);
    for (const ElementLayer& layer : row.IsMajor ? majorLayers : layers)
        layer.Icon->SetSprite(InterfaceExtends::LoadIconSprite(ability));

    leftSideText->SetText(Translation::GetFormat("LevelN", row.Level));
    rightSideText->SetText(Translation::GetText(ability.Description));
    rightSideValueText->SetText(Format(ability.ValueFormat, row.Value));
    rightSideIcon->SetSprite(InterfaceExtends::LoadIconSprite(ability.SubIconPath));
    SetFill(CurrentLevel() >= row.Level ? 1 : 0);
}

void AbilityElement::SetToFooter() {
    ShowParts(false, false);
    // The foot stands for level 1, so its line is full only once the climb has left it for level
    // 2.
    SetFill(CurrentLevel() > 1 ? 1 : 0);
}

void AbilityElement::ShowParts(bool isRung, bool isMajor) {
    leftSideRoot->SetActive(isRung);
    rightSideRoot->SetActive(isRung);
    footerRoot->SetActive(!isRung);
    for (const ElementLayer& layer : majorLayers) layer.CenterRoot->SetActive(isRung && isMajor);
    for (const ElementLayer& layer : layers) layer.CenterRoot->SetActive(isRung && !isMajor);
}

// Scales by the size from SetElementSize, which must therefore be set first. In a cell of 160, a
// fill of 0.25 draws 40 and hides the marks, while 0.5 draws 80 and shows them.
void AbilityElement::SetFill(float fill) {
    progress->SetHeight(_elementSize * fill);
    for (const auto& mark : reachedMarks) mark->SetActive(fill >= NodeHeight);
}

void AbilityElement::SetLineYAsAnchor(float minY, float maxY) {
    for (const auto& line : lines)
        line->SetAnchors({line->AnchorMin().x, Clamp01(minY)}, {line->AnchorMax().x, Clamp01(maxY)});
}

// The eased value passes one half, where the marks appear, after a third of the duration. The loop
// ends short of 1, so the last call sets it exactly; a zero duration goes straight there.
Routine AbilityElement::FillToFullRoutine(float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        SetFill(Evaluate(Ease::OutSine, elapsed / duration));
        co_await NextFrame();
    }
    SetFill(1);
}

} // namespace velmora
