/*
 * On a click, counts the items that the gacha can still give for this avatar type and shows a
 * tooltip at the button with one equal share of 100 percent for each.
 */
#include "game/screens/gacha/GachaInfoProbabilityButton.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/progression/RewardSystem.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/Tooltip.h"

namespace velmora {

VELMORA_COMPONENT(GachaInfoProbabilityButton);

void GachaInfoProbabilityButton::OnWake() {
    button->OnClickButton.Connect(*this, &GachaInfoProbabilityButton::OnClickButton);
}

void GachaInfoProbabilityButton::OnClickButton() {
    // A double, so that the division below keeps its fraction: 8 candidates give 100 / 8 = 12.5.
    const auto itemsLeft = static_cast<double>(RewardSystem::GetGachaCandidates(avatarType).size());
    Tooltip& tooltip = Tooltip::Show(RectTransform::Of(*button).WorldPosition()).SetTitle("ProbabilityInfo");
    // Zero candidates would make the division infinite, so this case gets its own text.
    if (itemsLeft == 0) {
        tooltip.AddText("GachaEverythingOwned");
    } else {
        tooltip.AddText("GachaProbabilityForEveryItem", [percent = FormatValue(100 / itemsLeft, "F2")](
                                                            const std::string& text) { return Format(text, percent); });
    }
    tooltip.Build();
}

} // namespace velmora
