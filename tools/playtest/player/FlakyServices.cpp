#include "playtest/player/FlakyServices.h"

#include "platform/AdService.h"
#include "platform/HttpService.h"
#include "platform/Platform.h"
#include "platform/SavedGamesService.h"
#include "platform/desktop/services/Answers.h"

namespace velmora {
namespace {

class FlakyHttp : public HttpService {
public:
    FlakyHttp(std::unique_ptr<HttpService> real, std::shared_ptr<std::atomic<bool>> isFailing)
        : _real(std::move(real)), _isFailing(std::move(isFailing)) {}

    void PostJson(const std::string& url, const std::string& json, std::chrono::milliseconds timeOut,
                  Answer<HttpReply> answer) override {
        if (*_isFailing) return Answers::Post(std::move(answer), HttpReply{HttpResult::ConnectionError});
        _real->PostJson(url, json, timeOut, std::move(answer));
    }

    std::unique_ptr<HttpService> TakeReal() { return std::move(_real); }

private:
    std::unique_ptr<HttpService> _real;
    std::shared_ptr<std::atomic<bool>> _isFailing;
};

class FlakyAds : public AdService {
public:
    FlakyAds(std::unique_ptr<AdService> real, std::shared_ptr<std::atomic<bool>> isFailing)
        : _real(std::move(real)), _isFailing(std::move(isFailing)) {}

    void Initialize(Answer<std::string> answer) override { _real->Initialize(std::move(answer)); }

    void Load(AdFormat format, const std::string& unitId,
              Answer<std::shared_ptr<LoadedAd>, ServiceError> answer) override {
        if (*_isFailing) return Answers::Post(std::move(answer), std::shared_ptr<LoadedAd>(), "no fill");
        _real->Load(format, unitId, std::move(answer));
    }

    std::unique_ptr<AdService> TakeReal() { return std::move(_real); }

private:
    std::unique_ptr<AdService> _real;
    std::shared_ptr<std::atomic<bool>> _isFailing;
};

class FlakySavedGames : public SavedGamesService {
public:
    FlakySavedGames(std::unique_ptr<SavedGamesService> real, std::shared_ptr<std::atomic<bool>> isFailing)
        : _real(std::move(real)), _isFailing(std::move(isFailing)) {}

    void SignIn(Answer<SignedInUser, ServiceError> answer) override { _real->SignIn(std::move(answer)); }
    bool IsAvailable() const override { return _real->IsAvailable(); }

    void Open(const std::string& slotName, Answer<SavedGameMetadata, ServiceError> answer) override {
        if (*_isFailing) return Answers::Post(std::move(answer), SavedGameMetadata{}, Offline);
        _real->Open(slotName, std::move(answer));
    }

    void Read(const SavedGameMetadata& slot, Answer<std::string, ServiceError> answer) override {
        if (*_isFailing) return Answers::Post(std::move(answer), std::string(), Offline);
        _real->Read(slot, std::move(answer));
    }

    void Commit(const SavedGameMetadata& slot, const std::string& bytes, Answer<ServiceError> answer) override {
        if (*_isFailing) return Answers::Post(std::move(answer), Offline);
        _real->Commit(slot, bytes, std::move(answer));
    }

    std::unique_ptr<SavedGamesService> TakeReal() { return std::move(_real); }

private:
    static constexpr const char* Offline = "offline";

    std::unique_ptr<SavedGamesService> _real;
    std::shared_ptr<std::atomic<bool>> _isFailing;
};

/// Wraps the service in the slot, and gives the wrapper.
template <class Flaky, class Service>
Flaky* Wrap(std::unique_ptr<Service>& slot, const std::shared_ptr<std::atomic<bool>>& isFailing) {
    if (!slot) return nullptr;
    auto flaky = std::make_unique<Flaky>(std::move(slot), isFailing);
    Flaky* raw = flaky.get();
    slot = std::move(flaky);
    return raw;
}

/// Puts the real service back, unless the game has replaced the wrapper in the meantime.
template <class Flaky, class Service>
void Unwrap(std::unique_ptr<Service>& slot, Service* wrapper) {
    if (wrapper && slot.get() == wrapper) slot = static_cast<Flaky&>(*slot).TakeReal();
}

} // namespace

FlakyServices::FlakyServices()
    : _http(Wrap<FlakyHttp>(Platform::Current().http, _isFailing)),
      _ads(Wrap<FlakyAds>(Platform::Current().ads, _isFailing)),
      _savedGames(Wrap<FlakySavedGames>(Platform::Current().savedGames, _isFailing)) {}

FlakyServices::~FlakyServices() {
    Unwrap<FlakyHttp>(Platform::Current().http, _http);
    Unwrap<FlakyAds>(Platform::Current().ads, _ads);
    Unwrap<FlakySavedGames>(Platform::Current().savedGames, _savedGames);
}

} // namespace velmora
