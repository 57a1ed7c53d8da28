#pragma once

#include <atomic>
#include <memory>

namespace velmora {

class AdService;
class HttpService;
class SavedGamesService;

/// Puts itself between the game and its network, ad and cloud save services, and makes every request fail while it is
/// told to, as a phone without a signal would. The game keeps the same services, and gets the real ones back when it is
/// destroyed.
class FlakyServices {
public:
    FlakyServices();
    ~FlakyServices();
    FlakyServices(const FlakyServices&) = delete;
    FlakyServices& operator=(const FlakyServices&) = delete;

    bool IsFailing() const { return *_isFailing; }
    void SetFailing(bool isFailing) { *_isFailing = isFailing; }

private:
    std::shared_ptr<std::atomic<bool>> _isFailing = std::make_shared<std::atomic<bool>>(false);
    HttpService* _http = nullptr;
    AdService* _ads = nullptr;
    SavedGamesService* _savedGames = nullptr;
};

} // namespace velmora
