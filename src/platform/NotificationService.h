#pragma once

#include "engine/core/DateTime.h"
#include "platform/Answer.h"

#include <vector>

namespace velmora {

struct Notification {
    std::string title;
    std::string text;
    /// In local time.
    DateTime fireTime;
    std::string channelId;
};

/// Reminders that the system shows at a set time.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannels(const std::vector<std::string>& channelIds) = 0;
    virtual bool HasPermission() const = 0;
    virtual void RequestPermission(Answer<bool /*is granted*/> answer) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;

    /// Takes the player to where the permission can be withdrawn.
    virtual void OpenSettings() = 0;
};

} // namespace velmora
