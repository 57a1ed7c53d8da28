#pragma once

#include "game/foundation/Singleton.h"

namespace velmora {

/// Schedules three reminders to come back. Each time it is made it replaces the earlier ones, so a player who keeps
/// playing keeps pushing them ahead.
class PushManager : public SingletonTemplate<PushManager> {
public:
    bool HasPushPermission() const;

    /// Does nothing, and does not answer, when the permission is there already.
    void RequestPermission(std::function<void(bool isGranted)> onComplete) const;
    void RedirectToPushSettings() const;

    void ResendNotifications();

private:
    void OnWake() override;

    RoutineHandle _notificationRoutine;
};

} // namespace velmora
