/*
 * Builds one button per stage table row on wake, then has each of them re-read its stage on every
 * enable.
 */
#include "game/screens/map/StageWorldMapPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/ResourceService.h"
#include "game/screens/map/StageSelectButtonElement.h"
#include "game/tables/StageInfoTable.h"

namespace velmora {

VELMORA_COMPONENT(StageWorldMapPopup);

void StageWorldMapPopup::OnWake() {
    FullScreenPopup::OnWake();
    // Ids must be unique: a repeated one would replace the earlier entry, and OnEnable would no
    // longer reach that button.
    for (const StageInfoRow& stage : StageInfoTable::Instance())
        _stageButtonsById[stage.Id] =
            ResourceService::Instantiate<StageSelectButtonElement>(stage.StagePopupPrefabPath, stageButtonsParent);
}

void StageWorldMapPopup::OnEnable() {
    FullScreenPopup::OnEnable();
    for (const auto& [stageId, button] : _stageButtonsById) button->Show(stageId);
}

} // namespace velmora
