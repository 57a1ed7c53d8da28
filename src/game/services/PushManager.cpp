/*
 * Schedules local reminders with the platform's notification service and handles the permission to
 * show them. On waking, the live instance registers the channels, asks for permission if that was
 * not tried before, cancels what was scheduled and starts a routine that walks the reminder table.
 * Each entry gets a random message and a fire time worked out from the local clock.
 */
#include "game/services/PushManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "game/foundation/Translation.h"
#include "game/save/UserData.h"
#include "platform/NotificationService.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

struct Reminder {
    const char* channelId;
    std::span<const char* const> messages;
    /// It fires so many days after the next time that the local clock shows this hour.
    double hour;
    int daysLater;
};

constexpr std::array Messages{"PushGeneral_0", "PushGeneral_1", "PushGeneral_2", "PushDailyReward"};
constexpr std::array MessagesForDormant{"PushDormant_0", "PushDormant_1", "PushDormant_2"};
constexpr std::array Reminders{
    Reminder{"VelmoraChannel", Messages, 12.5, 0},
    Reminder{"VelmoraChannel2", Messages, 19, 2},
    Reminder{"VelmoraChannel3", MessagesForDormant, 19.5, 2},
};
constexpr float SecondsBetweenReminders = 0.1F;

NotificationService& Notifications() {
    return *Platform::Current().notifications;
}

// The hour may be a fraction: 12.5 is 12:30. At 13:00 that time has passed, so with `daysLater` 0
// the reminder fires tomorrow at 12:30; at 11:00 it fires today. An hour of 19 with `daysLater` 2,
// scheduled at 18:00, fires two days on at 19:00.
void Schedule(const Reminder& reminder) {
    const DateTime now = WallClock::LocalNow();
    const DateTime today = now.Date().AddHours(reminder.hour);
    const DateTime fireTime = today.AddDays((now < today ? 0 : 1) + reminder.daysLater);
    const char* message = reminder.messages[Random().Range(0, static_cast<int>(reminder.messages.size()))];

    Notifications().Schedule(
        {Translation::GetText("PushTitleText"), Translation::GetText(message), fireTime, reminder.channelId});
    Log::Info("push scheduled / now: {}, fireTime: {}", now.ToString(), fireTime.ToString());
}

Routine NotificationRoutine() {
    for (const Reminder& reminder : Reminders) {
        Schedule(reminder);
        co_await WaitForSeconds(SecondsBetweenReminders);
    }
}

} // namespace

void PushManager::OnWake() {
    SingletonTemplate::OnWake();
    if (!IsInstance()) return;

    // The channels are picked by index, so a reminder added to the table needs its channel added
    // here too.
    Notifications().RegisterChannels({Reminders[0].channelId, Reminders[1].channelId, Reminders[2].channelId});
    if (!UserData::GetFromMain<UserSettingData>().TriedPushPermission()) RequestPermission({});
    Notifications().CancelAll();
    ResendNotifications();
}

bool PushManager::HasPushPermission() const {
    return Notifications().HasPermission();
}

void PushManager::RequestPermission(std::function<void(bool)> onComplete) const {
    if (HasPushPermission()) return;
    Notifications().RequestPermission([onComplete = std::move(onComplete)](bool isGranted) {
        // Recorded on a refusal too, so `OnWake` asks by itself only until the first answer.
        UserData::GetFromMain<UserSettingData>().SetPushPermissionTried();
        Log::Info("Push 알림 설정됨: {}", isGranted);
        if (onComplete) onComplete(isGranted);
    });
}

void PushManager::RedirectToPushSettings() const {
    Notifications().OpenSettings();
}

void PushManager::ResendNotifications() {
    _notificationRoutine.Stop();
    _notificationRoutine = StartRoutine(NotificationRoutine());
}

} // namespace velmora
