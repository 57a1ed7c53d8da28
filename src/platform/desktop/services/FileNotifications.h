#pragma once

#include "engine/core/Ref.h"
#include "platform/NotificationService.h"

#include <filesystem>

namespace velmora {

/// Keeps the schedule and the permission in a file, and shows what falls due while the game runs.
class FileNotifications : public NotificationService, public Referable {
public:
    /// `show` may be empty where there is no desktop to show anything on.
    FileNotifications(std::filesystem::path file, std::function<void(const Notification&)> show);

    void RegisterChannels(const std::vector<std::string>&) override {}
    bool HasPermission() const override { return _hasPermission; }

    /// A desktop does not ask, so this grants it.
    void RequestPermission(Answer<bool> answer) override;

    /// Replaces what is scheduled on the same channel.
    void Schedule(const Notification& notification) override;
    void CancelAll() override;
    void OpenSettings() override;

private:
    void SetPermission(bool hasPermission);
    void ShowWhatIsDue();
    void Save() const;

    std::filesystem::path _file;
    std::function<void(const Notification&)> _show;
    bool _hasPermission = false;
    std::vector<Notification> _scheduled;
};

} // namespace velmora
