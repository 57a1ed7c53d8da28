/*
 * Shows the current stage's name and experience, refreshed on enabling and on each change of
 * locale.
 */
#include "game/widgets/LevelGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/Translation.h"
#include "game/foundation/TranslationText.h"
#include "game/save/UserData.h"
#include "game/widgets/ExpDisplay.h"

namespace velmora {

VELMORA_COMPONENT(LevelGroup);

void LevelGroup::OnEnable() {
    Translation::OnChangedLocale().Connect(*this, &LevelGroup::Refresh);
    Refresh();
}

void LevelGroup::Refresh() {
    expDisplay->UpdateDisplay();
    // The text is a key built from the stage id: "A" gives "A_Name".
    stageNameText->SetText(UserData::Main().CurrentStageId() + "_Name");
}

} // namespace velmora
