/*
 * Brings the consent state up to date, shows the consent form if the service requires it, and
 * turns failures into a notice. Init does this at the start and holds the start back until it is
 * settled. Dismissing the privacy options form leads into the same OnConsentInfoUpdated step, run
 * there as a routine of the instance.
 */
#include "game/services/ConsentManager.h"

#include "engine/core/Log.h"
#include "game/services/AwaitedAnswer.h"
#include "game/services/ServiceNotices.h"
#include "platform/ConsentService.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

ConsentService& Consent() {
    return *Platform::Current().consent;
}

void Fail(const std::string& error) {
    Log::Error("{}", error);
    ServiceNotices::ShowLoadingFailure();
}

} // namespace

Routine ConsentManager::Init() {
    Object().KeepAcrossScenes();
    Log::Info("동의 상태 체크 시작!");
    const AwaitedAnswer<ServiceError> updated;
    Consent().UpdateInformation(false, updated);
    const ServiceError error = co_await updated;
    Log::Info("동의 상태를 받아옴");
    // Called with an error too, since that is where the failure notice is raised.
    co_await OnConsentInfoUpdated(error);
    // The start goes no further: its notice would go with the first scene, and ads must not start without an answer.
    if (error) co_await WaitUntil([] { return false; });
}

bool ConsentManager::IsConsentFormAvailable() {
    return Consent().IsFormAvailable();
}

void ConsentManager::ShowPrivacyOptionsForm(Answer<ServiceError> onDismissed) {
    Consent().ShowPrivacyOptionsForm([onDismissed = std::move(onDismissed)](const ServiceError& error) {
        // The caller hears of the dismissal first, with or without an error, and may have passed
        // no callback at all.
        if (onDismissed) onDismissed(error);
        Instance()->StartRoutine(OnConsentInfoUpdated(error));
    });
}

Routine ConsentManager::OnConsentInfoUpdated(ServiceError consentError) {
    if (consentError) co_return Fail(*consentError);

    Log::Info("동의 메시지 폼 사용 가능 여부: {}, ConsentStatus: {}", Consent().IsFormAvailable(), Consent().Status());
    const AwaitedAnswer<> submitted;
    // The answer is given only on success. After a failure the wait below never ends, which keeps
    // Init from returning.
    Consent().ShowFormIfRequired([submitted](const ServiceError& error) { error ? Fail(*error) : submitted(); });
    co_await submitted;
    Log::Info("광고 동의 폼 제출 완료: {}", Consent().CanRequestAds());
}

} // namespace velmora
