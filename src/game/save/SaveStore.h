#pragma once

#include "game/save/SaveDisk.h"
#include "game/save/SaveWriter.h"

#include <memory>
#include <optional>

namespace velmora {

enum class SaveSlot { Save, Backup };

/// Keeps the save text and its backup so that neither is ever half written. Every call but `WriteLater` first waits
/// for the writer, so the files are only ever touched by one thread at a time.
class SaveStore {
public:
    explicit SaveStore(std::unique_ptr<SaveDisk> disk = std::make_unique<MemoryDisk>(),
                       SaveWrites writes = SaveWrites::InPlace);

    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    bool Exists(SaveSlot slot) const;

    /// Empty when there is no such file.
    std::optional<std::string> Read(SaveSlot slot) const;

    /// Returns once the text is written. A failure or a kill leaves the previous text whole. Only the backup waits for
    /// the disk, and so only the backup is sure to survive a power cut.
    void Write(SaveSlot slot, std::string_view text);

    /// Writes the save, and the backup when it is due, in the way of `Write` but on the writer. Their outcome comes
    /// from `TakeOutcomes`.
    void WriteLater(SaveSnapshot snapshot);

    /// Returns once the writer has nothing left to do.
    void Finish() const;

    /// What became of each snapshot that the writer has finished since the last call, oldest first.
    std::vector<SaveOutcome> TakeOutcomes();

    /// Moves the file, when there is one, to a name that nothing will overwrite.
    void SetAside(SaveSlot slot);
    /// The same for the text that was read from the file, which may have been written over since.
    void SetAside(SaveSlot slot, std::string_view asRead);

    /// Writes the text of a save as it was read beside the save, under a name that nothing will overwrite, and gives
    /// where it is.
    std::string KeepAsRead(std::string_view text);

private:
    /// The first name of the file's that no file has yet, with numbers from 1.
    std::string FreeName(SaveSlot slot, std::string_view kind) const;

    std::unique_ptr<SaveDisk> _disk;
    /// After the disk, so that it is done with the disk before the disk goes.
    std::unique_ptr<SaveWriter> _writer;
};

} // namespace velmora
