/*
 * Asks the store whether an immediate update is allowed and, if so, starts it. Errors are logged
 * and end the routine, so the caller can carry on with the installed version.
 */
#include "game/services/InAppUpdateManager.h"

#include "engine/core/Log.h"
#include "game/services/AwaitedAnswer.h"
#include "platform/Platform.h"
#include "platform/UpdateService.h"

namespace velmora {

Routine InAppUpdateManager::CheckForUpdate() {
    Log::Info("InAppUpdate 체크");
    const AwaitedAnswer<UpdateInformation, ServiceError> requested;
    Platform::Current().update->RequestInformation(requested);
    const auto [update, error] = co_await requested;
    if (error) co_return Log::Error("appUpdateInfoOperation 오류: {}", *error);

    Log::Info("allowed: {} / UpdateAvailability: {}", update.isImmediateUpdateAllowed, update.isAvailable);
    // The decision rests on this flag alone; isAvailable is only logged.
    if (!update.isImmediateUpdateAllowed) co_return Log::Info("appUpdateInfoResult 확인 결과 종료됨");

    const AwaitedAnswer<std::string> failed;
    Platform::Current().update->StartImmediateUpdate(failed);
    Log::Info("InAppUpdate 시작");
    // Only a failure is answered, so the lines after this wait run only when the update did not go
    // through.
    const std::string reason = co_await failed;
    Log::Error("업데이트 에러 발생: {}", reason);
}

} // namespace velmora
