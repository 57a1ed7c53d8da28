/*
 * Swaps the platform's HTTP, ad and saved-game services for wrappers that share one failure flag,
 * and swaps them back on destruction. Each wrapper owns the real service: a request that can fail
 * reads the flag as it is made, then either posts a failed answer or goes to the real one. The
 * platform's slot owns the wrapper, and FlakyServices keeps only a plain pointer to recognise it
 * by.
 */
#include "playtest/player/FlakyServices.h"

#include "platform/AdService.h"
#include "platform/HttpService.h"
#include "platform/Platform.h"
#include "platform/SavedGamesService.h"
#include "platform/desktop/services/Answers.h"

namespace velmora {
namespace {

/// A service that answers with a failure while the monkey has the services failing, and otherwise passes each call on
/// to the real one.
template <class Service>
class Flaky : public Service {
public:
    Flaky(std::unique_ptr<Service> real, std::shared_ptr<std::atomic<bool>> isFailing)
        : _real(std::move(real)), _isFailing(std::move(isFailing)) {}

    // Leaves the wrapper without a service, so Real must not be used afterwards; Unwrap destroys
    // the wrapper straight after.
    std::unique_ptr<Service> TakeReal() { return std::move(_real); }

protected:
    bool IsFailing() const { return *_isFailing; }
    Service& Real() const { return *_real; }

private:
    std::unique_ptr<Service> _real;
    std::shared_ptr<std::atomic<bool>> _isFailing;
};

class FlakyHttp : public Flaky<HttpService> {
public:
    using Flaky::Flaky;

    void PostJson(const std::string& url, const std::string& json, std::chrono::milliseconds timeOut,
                  Answer<HttpReply> answer) override {
        // The flag counts only at the moment of the call: a request passed on before the failure
        // began is still answered by the real service.
        if (IsFailing()) return Answers::Post(std::move(answer), HttpReply{HttpResult::ConnectionError});
        Real().PostJson(url, json, timeOut, std::move(answer));
    }
};

class FlakyAds : public Flaky<AdService> {
public:
    using Flaky::Flaky;

    // Passes through even while the services fail; for ads only Load is refused.
    void Initialize(Answer<std::string> answer) override { Real().Initialize(std::move(answer)); }

    void Load(AdFormat format, const std::string& unitId,
              Answer<std::shared_ptr<LoadedAd>, ServiceError> answer) override {
        if (IsFailing()) return Answers::Post(std::move(answer), std::shared_ptr<LoadedAd>(), "no fill");
        Real().Load(format, unitId, std::move(answer));
    }
};

class FlakySavedGames : public Flaky<SavedGamesService> {
public:
    using Flaky::Flaky;

    // Signing in and availability ignore the flag, so a failure shows only in Open, Read or
    // Commit.
    void SignIn(Answer<SignedInUser, ServiceError> answer) override { Real().SignIn(std::move(answer)); }
    bool IsAvailable() const override { return Real().IsAvailable(); }

    void Open(const std::string& slotName, Answer<SavedGameMetadata, ServiceError> answer) override {
        if (IsFailing()) return Answers::Post(std::move(answer), SavedGameMetadata{}, Offline);
        Real().Open(slotName, std::move(answer));
    }

    void Read(const SavedGameMetadata& slot, Answer<std::string, ServiceError> answer) override {
        if (IsFailing()) return Answers::Post(std::move(answer), std::string(), Offline);
        Real().Read(slot, std::move(answer));
    }

    void Commit(const SavedGameMetadata& slot, const std::string& bytes, Answer<ServiceError> answer) override {
        if (IsFailing()) return Answers::Post(std::move(answer), Offline);
        Real().Commit(slot, bytes, std::move(answer));
    }

private:
    static constexpr const char* Offline = "offline";
};

/// Wraps the service in the slot, and gives the wrapper.
template <class Wrapper, class Service>
Wrapper* Wrap(std::unique_ptr<Service>& slot, const std::shared_ptr<std::atomic<bool>>& isFailing) {
    // An absent service stays absent, and the null given here makes Unwrap skip the slot too.
    if (!slot) return nullptr;
    auto flaky = std::make_unique<Wrapper>(std::move(slot), isFailing);
    Wrapper* raw = flaky.get();
    slot = std::move(flaky);
    return raw;
}

/// Puts the real service back, unless the game has replaced the wrapper in the meantime.
template <class Service>
void Unwrap(std::unique_ptr<Service>& slot, Service* wrapper) {
    // The pointer is compared but not dereferenced, because a replaced wrapper may already be
    // gone. A match also proves the type for the cast. TakeReal empties the wrapper first, so the
    // assignment destroys the wrapper alone.
    if (wrapper && slot.get() == wrapper) slot = static_cast<Flaky<Service>&>(*slot).TakeReal();
}

} // namespace

// The header declares _isFailing ahead of the three pointers, so the flag exists before the
// wrappers copy it; that order must stay.
FlakyServices::FlakyServices()
    : _http(Wrap<FlakyHttp>(Platform::Current().http, _isFailing)),
      _ads(Wrap<FlakyAds>(Platform::Current().ads, _isFailing)),
      _savedGames(Wrap<FlakySavedGames>(Platform::Current().savedGames, _isFailing)) {}

FlakyServices::~FlakyServices() {
    Unwrap(Platform::Current().http, _http);
    Unwrap(Platform::Current().ads, _ads);
    Unwrap(Platform::Current().savedGames, _savedGames);
}

} // namespace velmora
