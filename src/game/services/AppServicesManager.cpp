#include "game/services/AppServicesManager.h"

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "game/flow/Loading.h"
#include "game/foundation/ServerTime.h"
#include "game/save/UserData.h"
#include "game/services/AwaitedAnswer.h"
#include "game/services/HTTP.h"
#include "game/services/ServiceNotices.h"
#include "platform/CrashReporter.h"
#include "platform/Platform.h"

namespace velmora::AppServicesManager {

Routine Init(std::function<void(bool)> onComplete) {
    const AwaitedAnswer<ServiceError> started;
    Platform::Current().crashReporter->Start(started);
    const ServiceError error = co_await started;
    if (error)
        Log::Error("The app services are not available: {}", *error);
    else
        Platform::Current().crashReporter->ReportUncaughtExceptionsAsFatal();
    onComplete(!error);
}

void SendUserData(const std::string& versionString, const std::string& pid,
                  std::function<void(const std::string&)> onComplete) {
    const RequestSendUserData request{
        .Data = Base64::Encode(UserData::ExportUserDataToByteArray(UserData::Main()).value_or("")),
        .Version = versionString,
        .Pid = pid,
        .DateTimeString = ServerTime::Now().ToString("O"),
    };
    Loading::Play(HTTP::RequestWaitForComplete(request, [onComplete](HttpResult, const auto& response) {
        if (!response || !response->IsSuccess) ServiceNotices::ShowNetworkError();
        const std::string docId = response ? response->DocId : "";
        Log::Info("메일 전송 결과: {}", docId);
        onComplete(docId);
    }));
}

} // namespace velmora::AppServicesManager
