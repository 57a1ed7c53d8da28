#pragma once

#include "engine/core/Ref.h"
#include "platform/Device.h"

#include <future>

namespace velmora {

struct Notification;

/// A Linux desktop. It vibrates through a game controller, when one is connected.
class DesktopDevice : public Device, public Referable {
public:
    /// "velmora" in the user's data folder. Throws when the environment names none.
    static std::filesystem::path DefaultDataDirectory();

    explicit DesktopDevice(std::filesystem::path dataDirectory);
    ~DesktopDevice() override;

    bool IsAndroid() const override { return false; }
    std::string SystemName() const override { return "Linux"; }
    SystemLanguage Language() const override;
    Rect SafeArea(Vec2 screenSize) const override { return {Vec2(0), screenSize}; }
    std::filesystem::path DataDirectory() const override { return _dataDirectory; }
    void Vibrate(std::span<const std::int64_t> pattern, int repeatFrom) override;
    void CopyToClipboard(const std::string& text) override;

    /// Waits while the player is reading one of the game's own pages, which would otherwise go with the game.
    void Quit() override;

    /// Does nothing where no notification service runs.
    void ShowNotification(const Notification& notification);

private:
    void OpenAllowedLink(const std::string& url) override;

    std::filesystem::path _dataDirectory;
    bool _hasControllers = false;
    int _openPageCount = 0;
    bool _isQuitWaiting = false;
    std::future<void> _notifying;
};

} // namespace velmora
