#include "game/services/MailManager.h"

#include "engine/core/Log.h"
#include "game/flow/Loading.h"
#include "game/foundation/ServerTime.h"
#include "game/save/UserData.h"
#include "game/services/HTTP.h"
#include "game/services/ServiceNotices.h"

namespace velmora {

void MailManager::TryLoadMails() {
    if (_reloadingLimitTime > ServerTime::Now()) return;

    Log::Info("메일 로드 시도");
    _isLoading = true;
    const RequestMails request{UserData::GetFromMain<UserProfileData>().Pid()};
    Loading::Play(HTTP::RequestWaitForComplete(request, [this](HttpResult, const auto& response) {
        _isLoading = false;
        if (!response || !response->IsSuccess) return ServiceNotices::ShowNetworkError();
        _reloadingLimitTime = ServerTime::Now().AddSeconds(ReloadLimitIntervalSec);
        SetMails(response->Mails);
    }));
}

void MailManager::RemoveMail(const std::string& mailId, OnRemoveComplete onRemoveComplete) {
    _isLoading = true;
    const RequestRemoveMail request{UserData::GetFromMain<UserProfileData>().Pid(), mailId};
    Loading::Play(HTTP::RequestWaitForComplete(request, [this, onRemoveComplete](HttpResult, const auto& response) {
        _isLoading = false;
        if (!response) ServiceNotices::ShowNetworkError();
        SetMails(response ? response->Mails : std::vector<MailData>());
        onRemoveComplete(response && response->IsSuccess, response);
    }));
}

void MailManager::SetMails(std::vector<MailData> mails) {
    _mails = std::move(mails);
    OnLoadedMails.Emit(_mails);
}

} // namespace velmora
