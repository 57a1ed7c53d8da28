/*
 * Starts the crash reporter and uploads the main save for support. Init waits for the reporter's
 * answer and hands on whether it started, while SendUserData exports the save, wraps it in a
 * request and posts it under the loading overlay. Both give their outcome through onComplete,
 * after a failure too.
 */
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
    // An error that holds a value means failure, so uncaught exceptions are set to count as fatal
    // only once the reporter has started.
    if (error)
        Log::Error("The app services are not available: {}", *error);
    else
        Platform::Current().crashReporter->ReportUncaughtExceptionsAsFatal();
    onComplete(!error);
}

void SendUserData(const std::string& versionString, const std::string& pid,
                  std::function<void(const std::string&)> onComplete) {
    const std::optional<std::string> save = UserData::ExportUserDataToByteArray(UserData::Main());
    if (!save) {
        // Support still hears from the player, only without the save.
        ServiceNotices::Show("SupportSaveNotSent");
        return onComplete("");
    }

    // The JSON writer replaces bytes that are not valid UTF-8, which would damage a raw save, so
    // the save travels as Base64 text.
    const RequestSendUserData request{
        .Data = Base64::Encode(*save),
        .Version = versionString,
        .Pid = pid,
        .DateTimeString = ServerTime::Now().ToString("O"),
    };
    Loading::Play(HTTP::RequestWaitForComplete(request, [onComplete](HttpResult, const auto& response) {
        if (!response || !response->IsSuccess) ServiceNotices::ShowNetworkError();
        Log::Info("메일 전송 결과: {}", response ? HTTP::ToText(*response) : "");
        // A reply that reports failure still hands on its DocId; only a missing reply forces an
        // empty one.
        onComplete(response ? response->DocId : "");
    }));
}

} // namespace velmora::AppServicesManager
