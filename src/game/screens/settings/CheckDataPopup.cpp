/*
 * Offers the two saves side by side and carries out the choice the player confirms. Each card's
 * button leads to Confirm, which asks first and then runs the choice through a member pointer, so
 * both choices share the same closing steps. The cloud text given to Init is kept until then.
 */
#include "game/screens/settings/CheckDataPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/GameManager.h"
#include "game/foundation/Translation.h"
#include "game/save/UserData.h"
#include "game/screens/settings/CheckDataPopupElement.h"
#include "game/services/CloudManager.h"
#include "game/widgets/MessagePopup.h"
#include "game/widgets/PopupManager.h"

namespace velmora {

VELMORA_COMPONENT(CheckDataPopup);

void CheckDataPopup::Init(std::string cloudSave, const UserDataSummary& deviceDataSummary,
                          const UserDataSummary& cloudDataSummary) {
    _cloudSave = std::move(cloudSave);
    deviceDataElement->Init(deviceDataSummary,
                            [this] { Confirm("KeepDeviceDataConfirm", &CheckDataPopup::KeepDeviceData); });
    cloudDataElement->Init(cloudDataSummary,
                           [this] { Confirm("RestoreCloudDataConfirm", &CheckDataPopup::RestoreCloudData); });
}

void CheckDataPopup::Confirm(const std::string& question, Choice choice) {
    const Ref box(PopupManager::Open<MessagePopup>().SetMessage(question));
    // Cancelling closes the question alone; the two cards stay up for another choice.
    const auto cancel = [box] { box->Close(); };
    const auto accept = [box, choice, self = Ref(*this)] {
        // Gone at once: it would stay above the loading panel, where it could be pressed again.
        PopupManager::Release(*box);
        std::invoke(choice, *self);
        // The stage id is read after the choice, because restored cloud data may name another
        // stage.
        GameManager::Instance()->LoadStage(UserData::Main().CurrentStageId());
        self->Close();
    };
    box->SetButtons(true, cancel, accept);
}

void CheckDataPopup::RestoreCloudData() const {
    Log::Info("Loading Cloud Data");
    UserData::OverwriteUserDataFromByteArray(_cloudSave);
    // The overwritten data brings its own language setting, so the locale is set again from it.
    Translation::SetLocale(UserData::GetFromMain<UserSettingData>().Language());
    Log::Info("Loading Cloud Data End");
}

void CheckDataPopup::KeepDeviceData() const {
    Log::Info("Keep Device Data");
    CloudManager::Instance()->SaveLocalDataToCloud();
}

} // namespace velmora
