/*
 * Runs the given work on each snapshot, either at once in the caller or on a thread that takes it
 * from a single waiting place. The mutex guards that place, the writing flag and the outcomes, but
 * is released during the work, so `Submit` does not wait for the disk.
 */
#include "game/save/SaveWriter.h"

namespace velmora {

SaveWriter::SaveWriter(Work work, SaveWrites writes) : _work(std::move(work)) {
    if (writes == SaveWrites::InBackground) _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void SaveWriter::Submit(SaveSnapshot snapshot) {
    if (!_thread.joinable()) {
        SaveOutcome outcome = Write(snapshot);
        const std::scoped_lock lock(_mutex);
        _outcomes.push_back(std::move(outcome));
        return;
    }
    const std::scoped_lock lock(_mutex);
    // A due backup passes from the replaced snapshot to the newer one; otherwise replacing it
    // would drop that backup.
    if (_waiting) snapshot.isBackupDue |= _waiting->isBackupDue;
    _waiting = std::move(snapshot);
    _changed.notify_all();
}

void SaveWriter::Finish() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_waiting && !_isWriting; });
}

std::vector<SaveOutcome> SaveWriter::TakeOutcomes() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_outcomes, {});
}

void SaveWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop, what still waits is written before the wait gives up.
    while (_changed.wait(lock, stop, [this] { return _waiting.has_value(); })) {
        const SaveSnapshot snapshot = *std::exchange(_waiting, std::nullopt);
        // Set before the lock is released: the waiting place is already empty, so without the flag
        // `Finish` could return in the middle of a write.
        _isWriting = true;
        lock.unlock();
        SaveOutcome outcome = Write(snapshot);
        lock.lock();
        _isWriting = false;
        _outcomes.push_back(std::move(outcome));
        _changed.notify_all();
    }
}

SaveOutcome SaveWriter::Write(const SaveSnapshot& snapshot) const {
    try {
        _work(snapshot);
        return {.wasBackupDue = snapshot.isBackupDue};
    } catch (const std::exception& error) {
        // A std::exception ends here as an outcome, since one that left the thread's function
        // would terminate the program.
        return {.error = error.what(), .wasBackupDue = snapshot.isBackupDue};
    }
}

} // namespace velmora
