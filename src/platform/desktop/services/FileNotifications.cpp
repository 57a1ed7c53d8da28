/*
 * Holds scheduled notifications in memory and mirrors them, with the permission, to a JSON file
 * after changes. The constructor loads what is still ahead and then listens to the poll signal,
 * which checks for due entries once a frame. Times are compared with the local clock.
 */
#include "platform/desktop/services/FileNotifications.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/desktop/overlays/Dialog.h"
#include "platform/desktop/services/Answers.h"
#include "platform/desktop/services/LocalFiles.h"

#include <nlohmann/json.hpp>

namespace velmora {

FileNotifications::FileNotifications(std::filesystem::path file, std::function<void(const Notification&)> show)
    : _file(std::move(file)), _show(std::move(show)) {
    // A bad entry ends the loading with a warning instead of an exception; the permission and the
    // entries read before it are kept.
    const ServiceError error = ErrorOf([&] {
        const auto kept = LocalFiles::ReadObjectOrEmpty(_file);
        _hasPermission = kept.value("hasPermission", false);
        for (const auto& entry : kept.value("scheduled", nlohmann::json::array())) {
            // A reminder to come back is of no use to a player who just has.
            const DateTime fireTime = DateTime::Parse(entry.at("fireTime").get<std::string>()).value();
            // What fell due while the game was closed is dropped without being shown, and leaves
            // the file at the next Save.
            if (fireTime > WallClock::LocalNow())
                _scheduled.push_back({entry.at("title"), entry.at("text"), fireTime, entry.at("channelId")});
        }
    });
    if (error) Log::Warning("Ignoring {}: {}", _file.string(), *error);
    Answers::OnPoll().Connect(*this, &FileNotifications::ShowWhatIsDue);
}

void FileNotifications::RequestPermission(Answer<bool> answer) {
    // Granted before the answer is queued, so HasPermission() is already true when the answer
    // comes.
    SetPermission(true);
    Answers::Post(std::move(answer), true);
}

void FileNotifications::Schedule(const Notification& notification) {
    std::erase_if(_scheduled, [&](const Notification& other) { return other.channelId == notification.channelId; });
    _scheduled.push_back(notification);
    Save();
}

void FileNotifications::CancelAll() {
    // Writes the file only if something was scheduled.
    if (!std::exchange(_scheduled, {}).empty()) Save();
}

// Accepting this dialog takes the permission away; RequestPermission gives it back.
void FileNotifications::OpenSettings() {
    // Set before the dialog ends, because the game reads the permission again as soon as it resumes.
    Dialog::Show("NotificationSettings", {}).OnAccepted.Connect(*this, [this] { SetPermission(false); });
}

void FileNotifications::SetPermission(bool hasPermission) {
    _hasPermission = hasPermission;
    Save();
}

void FileNotifications::ShowWhatIsDue() {
    // One reading of the clock serves all entries, and an entry due exactly now is shown. Without
    // permission or a show function a due entry is removed all the same. As _show runs while the
    // vector is being erased from, it must not call Schedule or CancelAll.
    const auto shownCount = std::erase_if(_scheduled, [&, now = WallClock::LocalNow()](const Notification& entry) {
        if (entry.fireTime > now) return false;
        if (_hasPermission && _show) _show(entry);
        return true;
    });
    if (shownCount > 0) Save();
}

void FileNotifications::Save() const {
    auto scheduled = nlohmann::json::array();
    // The names written here must match those the constructor reads. The binding follows the
    // member order of Notification, so a new member has to be added here and in the constructor.
    for (const auto& [title, text, fireTime, channelId] : _scheduled)
        scheduled.push_back(
            {{"title", title}, {"text", text}, {"fireTime", fireTime.ToString()}, {"channelId", channelId}});
    LocalFiles::TryWriteJson(_file, {{"hasPermission", _hasPermission}, {"scheduled", scheduled}});
}

} // namespace velmora
