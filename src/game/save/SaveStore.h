#pragma once

#include "game/save/SaveDisk.h"

#include <memory>
#include <optional>

namespace velmora {

enum class SaveSlot { Save, Backup };

/// Keeps the save text and its backup so that neither is ever half written.
class SaveStore {
public:
    explicit SaveStore(std::unique_ptr<SaveDisk> disk = std::make_unique<MemoryDisk>()) : _disk(std::move(disk)) {}

    bool Exists(SaveSlot slot) const;

    /// Empty when there is no such file.
    std::optional<std::string> Read(SaveSlot slot) const;

    /// A failure or a kill leaves the previous text whole. Only the backup waits for the disk, and so only the backup
    /// is sure to survive a power cut.
    void Write(SaveSlot slot, std::string_view text);

    /// Moves the file, when there is one, to a name that nothing will overwrite.
    void SetAside(SaveSlot slot);

private:
    std::unique_ptr<SaveDisk> _disk;
};

} // namespace velmora
