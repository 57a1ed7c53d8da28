/*
 * Checks which snapshots a background SaveWriter writes, in what order, and what it reports of
 * them. Each test submits one, waits until the writer is inside that write, and submits more while
 * the disk holds it there, so the later ones are sure to be waiting. LetGo then frees the disk,
 * and the results are read after Finish or the writer's destructor.
 */
#include "game/save/SaveWriter.h"

#include "support/Test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// A disk that keeps what it is given, and holds each write until the test lets it go. A text "full" fails.
class HeldDisk {
public:
    // The function keeps a pointer to this disk, so a test must declare the disk before the
    // writer.
    SaveWriter::Work Work() {
        return [this](const SaveSnapshot& snapshot) { Write(snapshot); };
    }

    void WaitUntilWriting() {
        std::unique_lock lock(_mutex);
        if (!_changed.wait_for(lock, LongestWait, [this] { return _isWriting; })) ADD_FAILURE() << "Nothing is written";
    }

    // The disk stays free from here on, so later writes pass without waiting.
    void LetGo() {
        const std::scoped_lock lock(_mutex);
        _isHeld = false;
        _changed.notify_all();
    }

    std::vector<std::string> Written() {
        const std::scoped_lock lock(_mutex);
        return _written;
    }

private:
    /// Far longer than any write; a writer that waited for the test would otherwise hang it.
    static constexpr std::chrono::seconds LongestWait{10};

    void Write(const SaveSnapshot& snapshot) {
        std::unique_lock lock(_mutex);
        _isWriting = true;
        _changed.notify_all();
        // The wait gives up the mutex, without which LetGo could not get in.
        if (!_changed.wait_for(lock, LongestWait, [this] { return !_isHeld; })) ADD_FAILURE() << "Never let go";
        _isWriting = false;
        if (snapshot.text == "full") throw std::runtime_error("No space left on device");
        _written.push_back(snapshot.text + (snapshot.isBackupDue ? " and backup" : ""));
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    bool _isHeld = true;
    bool _isWriting = false;
    std::vector<std::string> _written;
};

std::vector<std::string> Errors(const std::vector<SaveOutcome>& outcomes) {
    std::vector<std::string> errors;
    for (const SaveOutcome& outcome : outcomes) errors.push_back(outcome.error);
    return errors;
}

// "second" asks for a backup and is replaced by "third", which takes over the request. Two writes,
// and so two outcomes, remain of three snapshots.
TEST(SaveWriter, ANewerSnapshotTakesThePlaceOfOneThatWaitsAndKeepsItsBackup) {
    HeldDisk disk;
    SaveWriter writer(disk.Work(), SaveWrites::InBackground);
    writer.Submit({"first"});
    disk.WaitUntilWriting();
    writer.Submit({"second", true});
    writer.Submit({"third"});
    disk.LetGo();
    writer.Finish();

    EXPECT_THAT(disk.Written(), ElementsAre("first", "third and backup"));
    const std::vector<SaveOutcome> outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_TRUE(outcomes[1].wasBackupDue);
    EXPECT_TRUE(writer.TakeOutcomes().empty());
}

TEST(SaveWriter, AFailureIsAnOutcomeAndTheNextSnapshotIsStillWritten) {
    HeldDisk disk;
    SaveWriter writer(disk.Work(), SaveWrites::InBackground);
    writer.Submit({"full", true});
    disk.WaitUntilWriting();
    writer.Submit({"after"});
    disk.LetGo();
    writer.Finish();

    EXPECT_THAT(disk.Written(), ElementsAre("after"));
    const std::vector<SaveOutcome> outcomes = writer.TakeOutcomes();
    EXPECT_THAT(Errors(outcomes), ElementsAre("No space left on device", ""));
    EXPECT_TRUE(outcomes[0].wasBackupDue);
}

TEST(SaveWriter, AWriterThatGoesWritesWhatStillWaits) {
    HeldDisk disk;
    {
        SaveWriter writer(disk.Work(), SaveWrites::InBackground);
        writer.Submit({"first"});
        disk.WaitUntilWriting();
        writer.Submit({"last"});
        // There is no Finish here: the end of the block destroys the writer, which must first
        // write "last".
        disk.LetGo();
    }
    EXPECT_THAT(disk.Written(), ElementsAre("first", "last"));
}

} // namespace
} // namespace velmora
