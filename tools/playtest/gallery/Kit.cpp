/*
 * Shoots pieces that many screens share: a toast with a tooltip, the popup that compares two
 * saves, and the loading panel. The panel comes last because it is not taken away again and would
 * lie in later pictures; it goes with the section's world.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/AssetStore.h"
#include "game/flow/GameManager.h"
#include "game/foundation/ResourceService.h"
#include "game/foundation/ServerTime.h"
#include "game/save/UserData.h"
#include "game/screens/settings/CheckDataPopup.h"
#include "game/widgets/LoadingPanel.h"
#include "game/widgets/ToastMessage.h"
#include "game/widgets/Tooltip.h"
#include "playtest/gallery/Gallery.h"

namespace velmora {
namespace {

constexpr float ShownProgress = 0.6F;

/// The same player a week further on, as another device would have saved it.
UserDataSummary LaterSummary(UserDataSummary summary) {
    // Only the copy is changed, so the device's own summary can stand beside it: 64 gems there
    // would face 314 here.
    constexpr int Week = 7;
    summary.GemAmount += 250;
    summary.AbilityLevel += 3;
    summary.HighestStageLevel += 4;
    summary.HighestStageExp += 180;
    summary.PlaytimeSec += 9 * 3600;
    summary.LastSavedTime = ServerTime::Now().AddDays(Week).Ticks();
    return summary;
}

} // namespace

VELMORA_GALLERY(Kit) {
    Tooltip::Show({-1.2F, 1.8F, 0})
        .SetTitle("Gem", Assets().Load<Sprite>("UIAtlas[icon_gem]"))
        .AddText("Gem_Desc")
        .Build();
    ToastMessage::Spawn("AdTicket_Desc");
    gallery.Shoot("ToastAndTooltip", 0.6);
    Gallery::RunFor(3);

    const UserDataSummary device = UserData::GetUserDataSummary();
    // `value()` throws if the export yields nothing, which ends this section and is logged by
    // `Gallery::Write`.
    const std::string save = UserData::ExportUserDataToByteArray(UserData::Main()).value();
    gallery.ShootPopup<CheckDataPopup>([&](CheckDataPopup& popup) { popup.Init(save, device, LaterSummary(device)); });

    const Ref<LoadingPanel> panel = ResourceService::Instantiate<LoadingPanel>(PathAttribute::GetPath<LoadingPanel>(),
                                                                               GameManager::Instance()->Object());
    // Set by hand, as no loading is under way that would move the bar.
    panel->SetProgress(ShownProgress);
    gallery.Shoot("LoadingPanel");
}

} // namespace velmora
