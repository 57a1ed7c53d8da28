#pragma once

#include "game/save/SaveDisk.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velmora {

/// A save text as it was when it was taken, and whether the backup is due with it.
struct SaveSnapshot {
    std::string text;
    bool isBackupDue = false;
};

/// What became of a snapshot: an empty error when it is on the disk.
struct SaveOutcome {
    std::string error;
    bool wasBackupDue = false;
};

/// Does the disk work of the save, one snapshot at a time and in the order they were taken. At most one snapshot waits
/// besides the one being written, and a newer one takes its place, so an older text never follows a newer one.
class SaveWriter {
public:
    /// Writes a snapshot, and throws when it cannot.
    using Work = std::function<void(const SaveSnapshot&)>;

    SaveWriter(Work work, SaveWrites writes);

    /// Writes the snapshot that is still waiting before it returns.
    ~SaveWriter() = default;

    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// In place, returns once the snapshot is written. A backup that was due with a snapshot it replaces stays due.
    void Submit(SaveSnapshot snapshot);

    /// Returns once nothing waits and nothing is being written.
    void Finish();

    /// What became of each snapshot written since the last call, oldest first. A replaced snapshot has no outcome.
    std::vector<SaveOutcome> TakeOutcomes();

private:
    void Run(const std::stop_token& stop);
    SaveOutcome Write(const SaveSnapshot& snapshot) const;

    Work _work;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<SaveSnapshot> _waiting;
    bool _isWriting = false;
    std::vector<SaveOutcome> _outcomes;

    /// Last, so that it stops before what it uses goes.
    std::jthread _thread;
};

} // namespace velmora
